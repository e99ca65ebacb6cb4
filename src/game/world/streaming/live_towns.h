#pragma once

#include <map>
#include <memory>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "game/world/streaming/world_budget.h"

namespace mt {

class ChunkStreamer;
class NavMesh;
class Node;
class TownBuilder;
struct Town;
struct WorldLayout;

/// Twice a second: notes the town that the player is in, brings nearby towns to life and lets far ones go.
/// A live town is one node that carries its navigation mesh and parents everyone who lives there.
class LiveTowns {
public:
    LiveTowns(Node& root, std::shared_ptr<const WorldLayout> world, const WorldBudget& budget);

    /// Once a frame.
    void Update(Vec3 center, const ChunkStreamer& chunks, const TownBuilder& builder);
    /// Null in the open country.
    const Town* Current() const { return _current; }

private:
    struct LiveTown {
        Ref<NavMesh> navigation;
        bool populated = false;
    };

    void Wake(const Town& town);

    Ref<Node> _root;
    std::shared_ptr<const WorldLayout> _world;
    WorldBudget _budget;
    std::map<int, LiveTown> _live;  ///< By town id.
    const Town* _current = nullptr;
    float _secondsToUpdate = 0;
};

}  // namespace mt
