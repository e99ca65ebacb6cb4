#pragma once

// The open world is 24 x 24 km around the hub. All of it is generated at once as immutable data (`WorldLayout`), which
// answers every question about heights, towns and roads wherever the player is. Only the part around him is in the
// scene: chunks of 256 m are computed on workers, towns are built a few props a frame, and both go when he leaves.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/world/generation/landscape.h"
#include "game/world/generation/world_layout.h"

namespace mt {

class MapImages;
class PlayerController;

/// The front door to the open world. `Natural`, `Forest`, `WorldRect` and the rest of `Landscape` need no instance.
class OpenWorld : public Component, public Landscape {
public:
    using Town = mt::Town;
    using Road = mt::Road;
    using Prop = TownProp;

    /// Empty in the menu, and in the game scene until the hub has been built.
    static inline Ref<OpenWorld> I;

    /// Generates the world. `parent` must stand at the origin.
    static OpenWorld& Create(Node& parent);
    /// Far below everything while there is no open world.
    static float WaterLevel() { return I ? SeaLevel : -9999; }

    OpenWorld();
    ~OpenWorld() override;

    // What was generated

    const WorldLayout& Layout() const { return *_layout; }
    /// In the order of their ids.
    const std::vector<Town>& Towns() const { return _layout->towns; }
    /// Country roads, then streets.
    const std::vector<Road>& Roads() const { return _layout->roads; }
    float RoadKm() const { return _layout->RoadKm(); }

    /// The ground, with the roads' banks and cuttings.
    float Height(float x, float z) const { return _layout->Height(x, z); }
    /// Also gives the distance from the nearest road's edge, which is negative on the road.
    float Height(float x, float z, float& roadEdge) const { return _layout->Height(x, z, roadEdge); }
    /// The ground as it would be without roads.
    float Natural2(float x, float z) const { return _layout->Natural2(x, z); }

    /// The town whose radius times `margin` (at most 1.5) holds the position, or null.
    const Town* TownAt(Vec3 position, float margin) const { return _layout->TownAt(position, margin); }
    std::string LocationName(Vec3 position) const { return _layout->LocationName(position); }

    // Getting about

    /// The way by road, with a walk to the exit when it starts in the hub: at most 190 points, from `from` to `to`.
    /// Empty when there is none.
    std::vector<Vec3> Route(Vec3 from, Vec3 to) const;
    Vec3 TownTravelPoint(const Town& town) const;
    /// Puts the player there, outside the hub on the ground whatever the target's height; or tells him why not.
    bool FastTravel(Vec3 target, const std::string& name);

    // What is in the scene

    /// Makes the ground around the position solid before it returns. Call it before putting the player anywhere far.
    void Prewarm(Vec3 position);
    /// The ground there is solid.
    bool IsReady(Vec3 position) const;
    /// One frame's streaming, which the world does by itself around the player.
    void StreamAround(Vec3 center);

    /// The town that the player is in, or null.
    const Town* CurrentTown() const;
    /// The parent of vehicles that must outlive the chunk they came from.
    Node& VehiclesRoot();
    const MapImages& Maps() const;
    int TreesLoaded() const;
    /// The nearest of the loaded rocks.
    std::optional<Vec3> TryFindRock(Vec3 from) const;

private:
    struct Streaming;

    void OnAdded() override;
    void Update() override;

    void ClearTheAir(Vec3 center, PlayerController& player) const;
    void KeepOnTheIsland(PlayerController& player);

    std::shared_ptr<const WorldLayout> _layout;
    std::unique_ptr<Streaming> _streaming;
    Ref<Node> _vehiclesRoot;
    double _nextEdgeMessage = 0;
};

}  // namespace mt
