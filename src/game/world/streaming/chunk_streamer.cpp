/*
 * Loads and unloads chunks as a centre point moves. Each frame `Update` takes finished results,
 * requests missing cells, drops distant ones and gives the rest their ring and flora look. A
 * requested cell sits in `_pending` until its result comes back through `_finished`, then moves to
 * `_chunks`. Workers touch only the queue, so the two containers need no lock. `Prewarm` goes
 * round the queue and loads the cells at once.
 */
#include "game/world/streaming/chunk_streamer.h"

#include "engine/base/log.h"
#include "engine/base/tasks.h"
#include "engine/scene/node.h"
#include "game/world/generation/landscape.h"

namespace mt {
namespace {

// Counts results that wait in the queue too, since a cell leaves `_pending` only when it is taken.
constexpr std::size_t MostInFlight = 3;
constexpr int MostLoadsPerFrame = 2;
constexpr int HubRings = 2;  ///< Its fog hides the rest.
constexpr int RockRings = 2;
/// A wood whose nearest edge is farther than this is drawn as its silhouette.
constexpr float SilhouetteDistance = 140;

bool InWorld(Cell cell) {
    return Landscape::WorldRect.Overlaps(cell.Area());
}

}  // namespace

ChunkStreamer::ChunkStreamer(Node& root, std::shared_ptr<const WorldLayout> world, const WorldBudget& budget)
    : _root(root), _world(std::move(world)), _budget(budget) {}

void ChunkStreamer::Update(Vec3 center) {
    const Cell cell = Cell::At(center);
    // With a budget of 5 rings, cells load up to ring 5 and stay up to ring 6; in the hub it is 2
    // and 3.
    const int rings = Landscape::InHub(center) ? std::min(_budget.loadedRings, HubRings) : _budget.loadedRings;
    const int keptRings = rings + 1;  // So that pacing along a border loads nothing twice.
    // Comes first because it frees places in `_pending` that the next step can fill in the same
    // frame.
    TakeFinished(cell, keptRings);
    RequestMissing(cell, rings);
    UnloadBeyond(cell, keptRings);
    ForEach([&](Chunk& chunk) {
        chunk.SetRing(chunk.Where().RingsTo(cell));
        chunk.ShowFlora(FloraLook(chunk.Where(), center));
    });
}

void ChunkStreamer::Prewarm(Vec3 position) {
    const std::array cells = Cell::At(position).Neighbourhood();
    std::vector<Computed> missing;
    for (const Cell cell : cells) {
        // A cell that a worker is already computing is computed again here; `TakeFinished` later
        // discards the second result.
        if (InWorld(cell) && !_chunks.contains(cell)) missing.push_back({cell, {}});
    }
    Tasks::ForEach(static_cast<int>(missing.size()),
                   [&](int i) { missing[i] = Compute(*_world, missing[i].cell, _budget); });
    for (Computed& computed : missing) Load(std::move(computed));

    // The first pass sets the workers to the fine ground of all nine, and the second collects it.
    for (const int ring : {Chunk::SolidRings + 1, Chunk::SolidRings}) {
        for (const Cell cell : cells) {
            // Solid chunks are left out because the first pass would take away their colliders.
            if (Chunk* chunk = Find(cell); chunk && !chunk->IsSolid()) chunk->SetRing(ring);
        }
    }
}

bool ChunkStreamer::IsReady(Vec3 position) const {
    const Chunk* chunk = Find(Cell::At(position));
    return chunk && chunk->IsSolid();
}

Chunk* ChunkStreamer::Find(Cell cell) const {
    const auto found = _chunks.find(cell);
    return found == _chunks.end() ? nullptr : found->second.Get();
}

ChunkStreamer::Computed ChunkStreamer::Compute(const WorldLayout& world, Cell cell, const WorldBudget& budget) {
    try {
        return {cell, ChunkData::Compute(world, cell, budget)};
    } catch (const std::exception& error) {
        Log::Error("[MT] Svijet: {}", error.what());
        // A failure still yields a result; otherwise the cell would stay in `_pending` and hold
        // one of its few places for good.
        return {cell, std::nullopt};
    }
}

void ChunkStreamer::TakeFinished(Cell center, int keptRings) {
    for (int loads = 0; loads < MostLoadsPerFrame;) {
        std::optional<Computed> computed = _finished->Pop();
        if (!computed) return;
        _pending.erase(computed->cell);
        // The player may have moved on, or `Prewarm` may have loaded the cell. Discarded results
        // do not count towards the frame's limit.
        if (computed->cell.RingsTo(center) > keptRings || _chunks.contains(computed->cell)) continue;
        Load(std::move(*computed));
        ++loads;
    }
}

void ChunkStreamer::Load(Computed computed) {
    // The null entry makes `contains` true, which is what stops a failed cell from being requested
    // every frame.
    _chunks[computed.cell] = computed.data ? &Chunk::Create(*_root, std::move(*computed.data)) : nullptr;
}

void ChunkStreamer::RequestMissing(Cell center, int rings) {
    // Each pass scans the full square but takes only the cells on its own ring, so nearer cells
    // get the free places first.
    for (int ring = 0; ring <= rings; ++ring) {
        for (int x = center.x - ring; x <= center.x + ring; ++x) {
            for (int z = center.z - ring; z <= center.z + ring; ++z) {
                if (_pending.size() >= MostInFlight) return;
                if (center.RingsTo({x, z}) == ring) Request({x, z});
            }
        }
    }
}

void ChunkStreamer::Request(Cell cell) {
    // The insertion is tested last, so that only a cell that is really requested becomes pending.
    if (!InWorld(cell) || _chunks.contains(cell) || !_pending.insert(cell).second) return;
    Tasks::Run([world = _world, finished = _finished, budget = _budget, cell] {
        finished->Push(Compute(*world, cell, budget));
    });
}

void ChunkStreamer::UnloadBeyond(Cell center, int keptRings) {
    std::erase_if(_chunks, [&](const auto& entry) {
        const auto& [cell, chunk] = entry;
        if (cell.RingsTo(center) <= keptRings) return false;
        // Erasing the entry alone would leave the node in the scene.
        if (chunk) chunk->Owner().Destroy();
        return true;
    });
}

ChunkFlora::Look ChunkStreamer::FloraLook(Cell cell, Vec3 center) const {
    using enum ChunkFlora::Trees;
    const int ring = cell.RingsTo(Cell::At(center));
    // Measured to the cell's nearest edge, not by rings, so the switch depends on where in its own
    // cell the centre lies.
    const bool distant = cell.Area().DistanceTo(ToGround(center)) > SilhouetteDistance;
    const ChunkFlora::Trees instances = ring <= _budget.fineTreeRings ? Fine : Coarse;
    return {.trees = distant ? Silhouette : instances,
            .rocks = ring <= RockRings,
            .shadows = ring == 0 && !Landscape::InHub(center)};
}

}  // namespace mt
