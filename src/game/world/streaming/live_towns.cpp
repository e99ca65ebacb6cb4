/*
 * Picks, twice a second, the towns near enough to be alive. `Wake` adds a node and starts a
 * background bake; a later update finds the mesh ready and spawns the inhabitants beneath the same
 * node, so destroying that node and erasing its `_live` entry ends the town.
 */
#include "game/world/streaming/live_towns.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/node.h"
#include "game/core/state/game_state.h"
#include "game/world/generation/world_layout.h"
#include "game/world/streaming/chunk_streamer.h"
#include "game/world/streaming/town_builder.h"
#include "game/world/streaming/town_life.h"

namespace mt {
namespace {

constexpr float UpdateSeconds = 0.5f;
constexpr float LingerDistance = 250;  ///< A town lives on this far beyond where it woke.
constexpr float WalkableRadii = 0.85f;

/// Its colliders are all there for the navigation mesh to see.
bool IsBuilt(const Town& town, const ChunkStreamer& chunks, const TownBuilder& builder) {
    // Only the centre's chunk is checked, but an idle builder means that no prop is waiting in any
    // other chunk either.
    const Chunk* chunk = chunks.Find(Cell::At(town.c));
    return chunk && chunk->IsSolid() && chunk->propsQueued && builder.IsIdle();
}

}  // namespace

LiveTowns::LiveTowns(Node& root, std::shared_ptr<const WorldLayout> world, const WorldBudget& budget)
    : _root(root), _world(std::move(world)), _budget(budget) {}

void LiveTowns::Update(Vec3 center, const ChunkStreamer& chunks, const TownBuilder& builder) {
    _secondsToUpdate -= Clock::Delta();
    if (_secondsToUpdate > 0) return;
    _secondsToUpdate = UpdateSeconds;

    _current = _world->TownAt(center, 1);
    if (_current) GameState::Discover(_current->name);

    for (const Town& town : _world->towns) {
        // With a life range of 300 and an `R` of 200, a town wakes within 400 and goes beyond 650,
        // so pacing along the border does not rebuild it over and over.
        const float beyondRange = Distance(ToGround(center), town.c) - (_budget.townLifeRange + town.R / 2);
        const auto live = _live.find(town.id);
        if (live == _live.end()) {
            if (beyondRange < 0 && IsBuilt(town, chunks, builder)) Wake(town);
        } else if (beyondRange > LingerDistance) {
            live->second.navigation->Owner().Destroy();
            // The loop walks the layout's towns, not `_live`, so erasing here disturbs no
            // iteration.
            _live.erase(live);
        } else if (auto& [navigation, populated] = live->second; !populated && navigation->IsReady()) {
            populated = true;
            SpawnLife(navigation->Owner(), town, _budget);
        }
    }
}

void LiveTowns::Wake(const Town& town) {
    const float width = 2 * WalkableRadii * town.R;
    auto& navigation = _root->AddChild("Zivot_" + town.name).Add<NavMesh>();
    navigation.BakeInBackground(Bounds::Around(Above(town.Center(), 10), {width, 60, width}),
                                {.voxelSize = 0.3f, .tileVoxels = 128});
    _live[town.id] = {.navigation = navigation};
}

}  // namespace mt
