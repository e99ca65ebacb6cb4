#pragma once

#include <deque>
#include <memory>

#include "engine/scene/ref.h"
#include "game/world/streaming/world_budget.h"

namespace mt {

class Chunk;
class Node;
struct Town;
struct TownProp;
struct WorldLayout;

/// Turns the props of nearby chunks into scene objects, as many in each frame as its time allows.
class TownBuilder {
public:
    TownBuilder(std::shared_ptr<const WorldLayout> world, const WorldBudget& budget);

    /// Queues the props that stand in the chunk, unless that has been done. They are built beneath its node.
    void Queue(Chunk& chunk);
    /// Once a frame. Builds at least one prop, if any waits.
    void Update();
    bool IsIdle() const { return _orders.empty(); }

private:
    struct Order {
        Ref<Node> site;  ///< At the town's base height over the world's origin. It goes with its chunk.
        const Town& town;
        const TownProp& prop;
    };

    void Build(Node& site, const Town& town, const TownProp& prop) const;

    std::shared_ptr<const WorldLayout> _world;  ///< Owns what the orders refer to.
    WorldBudget _budget;
    std::deque<Order> _orders;
};

}  // namespace mt
