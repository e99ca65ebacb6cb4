/*
 * Turns a town's plan into nodes, a little at a time. `Queue` writes one order for each prop that
 * stands in a chunk, and `Update` works them off from the front until the frame's time is spent.
 * Orders refer to the layout's own towns and props, which the shared layout keeps alive, and hold
 * their site through a `Ref`, because the chunk may be gone before its turn comes.
 */
#include "game/world/streaming/town_builder.h"

#include "engine/base/stopwatch.h"
#include "engine/base/text.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicle_identity.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/geometry/builder.h"
#include "game/geometry/mats.h"
#include "game/geometry/sign.h"
#include "game/places/interiors/enter_door.h"
#include "game/world/generation/road_meshes.h"
#include "game/world/generation/world_layout.h"
#include "game/world/generation/world_noise.h"
#include "game/world/streaming/chunk.h"
#include "game/world/streaming/village_house.h"

namespace mt {
namespace {

constexpr std::array BuildingWalls{"cigla", "zid", "beton"};
constexpr float PlinthDepth = 3;
constexpr float TyreClearance = 0.02f;
constexpr float LampIntensity = 4.5f;
constexpr Color SignBlue{0.1f, 0.3f, 0.6f};

void BuildBlock(Builder& builder, const TownProp& lot) {
    const Rect plot = Rect::Around(ToGround(lot.p), ToGround(lot.size));
    builder.Building({.x0 = plot.Min().x,
                      .z0 = plot.Min().y,
                      .x1 = plot.Max().x,
                      .z1 = plot.Max().y,
                      .height = lot.size.y,
                      .material = BuildingWalls[lot.style]});
    // The plinth is centred at -1.5 and 3 high, so it reaches from the town's base level to 3
    // below it and fills the gap where the ground falls away.
    builder.Trim(WithY(lot.p, -PlinthDepth / 2), WithY(lot.size, PlinthDepth), "beton_tamni");
}

/// Every peer builds it from the same seed and knows it by the same number. A car that has been driven off outlives
/// its chunk where it was left, and is not built a second time when the chunk comes back.
void ParkCar(const Builder& builder, const Town& town, const TownProp& spot) {
    const int identity = VehicleIdentity::TownCar(town.id, spot.index);
    if (Drivable::WithIndex(identity)) return;
    // Spot 4 of town 3 gets seed 3005. Indices from 0 to 999 give seeds that no other town shares.
    Node& car = Vehicles::Build(builder, {}, 0, "auto", VehicleType::Any, 1000 * town.id + spot.index + 1);
    car.SetPose(Above(spot.p, AsphaltLift + TyreClearance), YawRotation(spot.rot));
    // This is the number that the check above looks for; without it the car would be built again.
    if (auto* drivable = car.Get<Drivable>()) drivable->index = identity;
}

/// A village house draws its own door.
void BuildEntrance(Node& site, const Town& town, const TownProp& lot) {
    // The casts drop the fractions, so the seed depends on whole metres of the door's position and
    // on the town, and is the same at every visit.
    const auto seed = WNoise::Hash(static_cast<int>(lot.doorPos.x), static_cast<int>(lot.doorPos.z), town.id);
    EnterDoor::Create(site, Above(lot.doorPos, town.baseH), lot.doorYaw, *lot.door, lot.doorName,
                      static_cast<int>(seed), lot.door != PlaceKind::Kuca);
}

/// It glows, but lights nothing.
void BuildPlainLamp(Builder& builder, Vec3 foot) {
    // Shapes are placed by their middle: 5 high around 2.5 stands exactly on the foot.
    builder.Cylinder(Above(foot, 2.5f), 0.08f, 5, "metal_tamni", false);
    builder.Trim(Above(foot, 4.85f), {0.35f, 0.08f, 0.35f}, "svjetlo");
}

/// The sign's back is to the town: it is read by those who arrive.
void BuildSign(Node& site, Vec3 foot, const TownProp& sign) {
    Builder builder(site.AddChild("znak_" + sign.text, foot, YawRotation(sign.rot)));
    for (const float x : {-1.6f, 1.6f}) {
        builder.Box({x, 1.3f, 0}, {0.12f, 2.6f, 0.12f}, "metal_tamni", {.surface = "metal"});
    }
    const Node& board = builder.Trim({0, 2.3f, 0}, {3.8f, 0.9f, 0.08f}, "beton");
    board.Get<MeshRenderer>()->SetMaterial(Mats::Solid(SignBlue, 0.4f));
    const auto letters = static_cast<float>(std::max(Text::Length(sign.text), 6));
    Signs::Add(builder.Root(), {.text = sign.text,
                                .position = {0, 2.3f, -0.06f},
                                .yaw = 180,
                                .size = std::min(0.06f, 2.6f / letters),
                                .name = "natpis_mjesta"});
}

}  // namespace

TownBuilder::TownBuilder(std::shared_ptr<const WorldLayout> world, const WorldBudget& budget)
    : _world(std::move(world)), _budget(budget) {}

void TownBuilder::Queue(Chunk& chunk) {
    // The mark is set even if the chunk turns out to hold no props, as `LiveTowns` waits for it
    // before it wakes a town.
    if (std::exchange(chunk.propsQueued, true)) return;
    for (const int id : _world->townsByCell.In(chunk.Where())) {
        const Town& town = _world->towns[id];
        Ref<Node> site;
        for (const TownProp& prop : town.props) {
            // A town can spread over several cells. Each chunk takes only the props in its own, so
            // no prop is built twice.
            if (Cell::At(prop.p) != chunk.Where()) continue;
            // Made at the first prop, so a chunk without any gets no empty node. The minus cancels
            // the chunk's own offset: under a chunk at x 512 the site stands at -512, and props
            // keep their world x and z.
            if (!site) site = chunk.Owner().AddChild("Naselje_" + town.name, Above(-chunk.Position(), town.baseH));
            _orders.push_back({site, town, prop});
        }
    }
}

void TownBuilder::Update() {
    const Stopwatch stopwatch;
    while (!_orders.empty()) {
        const Order& order = _orders.front();
        // Orders whose chunk has been unloaded are dropped here unbuilt.
        if (order.site && !order.site->IsDestroyed()) Build(*order.site, order.town, order.prop);
        // Only after the build, since `order` refers to the front element.
        _orders.pop_front();
        // The clock is read after an order, not before, so the queue moves on even when the budget
        // is tiny. One slow prop can overrun it.
        if (stopwatch.Milliseconds() >= _budget.propMilliseconds) return;
    }
}

void TownBuilder::Build(Node& site, const Town& town, const TownProp& prop) const {
    Builder builder(site);
    // The site already stands at the base height, so that is taken off: a lamp at 42.5 in a town
    // based at 40 stands at 2.5.
    const Vec3 roadside = Above(prop.p, -town.baseH);
    switch (prop.type) {
        case PropType::Building: BuildBlock(builder, prop); break;
        case PropType::House: BuildVillageHouse(site, prop); break;
        case PropType::ParkedCar:
            // A budget of 3 keeps the spots 0, 1 and 2 of a town and leaves the others empty.
            if (prop.index < _budget.parkedCars) ParkCar(builder, town, prop);
            break;
        case PropType::Lamp:
            if (prop.style == 1 && _budget.lampLights) {
                builder.LampPost(roadside, LampIntensity);
            } else {
                BuildPlainLamp(builder, roadside);
            }
            break;
        case PropType::Sign:
            // The sign takes its height from the finished ground, with the roads' banks, and not
            // from the prop.
            BuildSign(site, WithY(prop.p, _world->Height(prop.p.x, prop.p.z) - town.baseH), prop);
            break;
    }
    // Outside the switch, because a door is independent of the prop's type.
    if (prop.door) BuildEntrance(site, town, prop);
}

}  // namespace mt
