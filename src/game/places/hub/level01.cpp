/*
 * Assembles the hub level: clears what an earlier level registered, builds the geometry from a
 * fixed seed, bakes navigation over it and then adds the inhabitants and the open world. It also
 * owns the switch for the warehouse lamps.
 */
#include "game/places/hub/level01.h"

#include "engine/app/platform.h"
#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/node.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/shops/owned_cars.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/animals/animal.h"
#include "game/characters/people/pedestrian.h"
#include "game/core/settings/settings.h"
#include "game/places/hub/compound.h"
#include "game/places/hub/level_expansion.h"
#include "game/places/hub/story_cast.h"
#include "game/places/interiors/interior.h"
#include "game/world/atmosphere/atmosphere.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {
// Changing it rearranges the trees, rocks, stains and lit windows.
constexpr int HubSeed = 1666;
constexpr float WarehouseLampIntensity = 5;
// Reaches past the woods in the west (x = -140) and the laboratory door in the north (z = -175.5).
constexpr Bounds WalkableRegion{{-146, -12, -179}, {146, 28, 89}};
constexpr NavSettings Walker{.agentRadius = 0.45f, .agentHeight = 1.8f};
}  // namespace

Level01& Level01::Build(Ref<Hud> hud) {
    Node& node = Node::Create("Nivo01");
    Level01& level = node.Add<Level01>();
    level.hud = hud;
    Drivable::Registry.Clear();
    Interior::Reset();
    Jobs::Reset();
    Builder::ResetRegistry();

    Random::Seed(HubSeed);
    level.atmosphere = Atmosphere::Create(node, false);
    Builder builder(node.AddChild("StatickaGeometrija"));
    // The site and the builder live only until Build returns, so callbacks must not keep
    // references to them.
    const HubSite site{level, node, builder, Settings::IsLowDetail()};
    Compound::Build(site);
    LevelExpansion::Build(site);
    // Ends the fixed sequence, so what follows varies from run to run.
    Random::Seed(Platform::TickCount());

    // Needs the finished geometry.
    level.BakeNavigation();
    PlaceStoryCast(level);
    Animal::PopulateWorld(node);
    Pedestrian::PopulateWorld(node);
    OpenWorld::Create(node);
    OwnedCars::SpawnOwnedCars();
    return level;
}

void Level01::PowerWarehouse(bool on) {
    // Sets the intensity outright, so repeated calls do no harm.
    for (const Ref<Light>& lamp : warehouseLights) lamp->intensity = on ? WarehouseLampIntensity : 0;
}

void Level01::BakeNavigation() {
    Owner().Add<NavMesh>().Bake(WalkableRegion, Walker);
}

}  // namespace mt
