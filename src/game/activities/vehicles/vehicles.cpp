/*
 * Builds a vehicle from its model: body, wheels, collider, rigid body, and last the Drivable that
 * makes it usable. One SeededRandom runs through the whole of Build, drawn from in a fixed order:
 * type, paint, a wreck's tyres, its tilt. Adding, dropping or moving a draw changes every later
 * one, and so the looks that a given seed stands for. Deliver goes through the same Build with a
 * seed of its own.
 */
#include "game/activities/vehicles/vehicles.h"

#include <array>

#include "engine/base/random.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/activities/vehicles/coachwork.h"
#include "game/activities/vehicles/drivable.h"
#include "game/core/flow/game_controller.h"
#include "game/geometry/builder.h"
#include "game/world/generation/seeded_random.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

using namespace VehicleType;

// Repeats serve as weights: the sedan fills four of the ten places, the van one.
constexpr std::array TypeOdds{Sedan, Sedan, Sedan, Sedan, Hatchback, Hatchback, Hatchback, Jeep, Jeep, Van};

constexpr std::array Paints{
    Color{0.62f, 0.05f, 0.04f},  // red
    Color{0.85f, 0.85f, 0.87f},  // silver
    Color{0.04f, 0.04f, 0.05f},  // black
    Color{0.08f, 0.18f, 0.42f},  // blue
    Color{0.5f, 0.52f, 0.55f},   // grey
    Color{0.12f, 0.28f, 0.16f},  // green
    Color{0.9f, 0.68f, 0.08f},   // yellow
    Color{0.3f, 0.12f, 0.05f},   // brown
};
constexpr Color PoliceWhite{0.93f, 0.94f, 0.96f};
constexpr Color BusRed{0.75f, 0.12f, 0.06f};

// Deliver draws from 1, because Build reads a seed of 0 as none.
constexpr int SeedLimit = 99999;
constexpr double FlatTyreChance = 0.35;
constexpr float FlatTyreSag = 0.12f;
constexpr int MostWreckRoll = 3;
constexpr float GroundClearance = 0.1f;
constexpr Vec3 WalkingRoom{0.2f, 0, 0.2f};

// At x = 10, z = 2 and yaw 90 this is 730 + 382 + 630 = 1742. Height plays no part.
int SeedOfPose(Vec3 position, float yaw) {
    return RoundToInt(position.x * 73 + position.z * 191 + yaw * 7);
}

Color DrawPaint(int type, SeededRandom& random) {
    if (type == Police) return PoliceWhite;
    // Only this last choice uses up a draw; police cars and buses leave the sequence untouched.
    return type == Bus ? BusRed : random.Pick(Paints);
}

Node& ContainerFor(const Builder& builder) {
    // All vehicles built under one parent share one container, which the first of them creates.
    Node& place = builder.Root().Parent() ? *builder.Root().Parent() : builder.Root();
    Node* container = place.FindChild("Vozila");
    return container ? *container : place.AddChild("Vozila");
}

RunningGear FitWheels(Node& vehicle, const VehicleModel& model, const Coachwork& coachwork, bool wreck,
                      SeededRandom& random) {
    RunningGear wheels;
    wheels.wheelR = model.wheelRadius;
    for (const float side : {-1.0f, 1.0f}) {
        for (const float z : {-model.axleOffset, model.axleOffset}) {
            // The wreck test comes first, so sound vehicles draw nothing here. The loops fix which
            // draw belongs to which wheel: left rear, left front, right rear, right front.
            const bool flat = wreck && random.NextUnit() < FlatTyreChance;
            // A flat tyre lowers its wheel into the road: a sedan's centre drops from 0.33 to
            // 0.21.
            const float y = model.wheelRadius - (flat ? FlatTyreSag : 0);
            Node& pivot = vehicle.AddChild("tockak", {side * coachwork.HalfTrack(), y, z});
            wheels.wheelSpin.push_back(coachwork.BuildWheel(pivot, side));
            if (z > 0) wheels.wheelSteer.push_back(pivot);
        }
    }
    return wheels;
}

void MakeSolid(Node& vehicle, const VehicleModel& model) {
    // One material serves all vehicles. It has no friction because Handling works out the sideways
    // grip itself, and friction at the contact would come on top.
    static const auto noFriction = std::make_shared<const PhysicsMaterial>(
        PhysicsMaterial{.name = "bez_trenja", .friction = 0, .bounciness = 0.05f});
    const Vec3 size{model.width, model.height, model.length};
    // Lifts the box so that its underside is 0.1 above the road.
    const Vec3 center{0, model.height / 2 + GroundClearance, 0};
    vehicle.Add<BoxCollider>(size, center).material = noFriction;
    vehicle.Add<Surface>("metal");
    vehicle.Add<RigidBody>(model.mass);
    vehicle.Add<NavObstacle>(size + WalkingRoom, center);
}

}  // namespace

Node& Vehicles::Build(const Builder& builder, Vec3 position, float yaw, std::string_view material, int type, int seed) {
    SeededRandom random(seed != 0 ? seed : SeedOfPose(position, yaw));
    // A type passed in skips this draw, so the same seed then gives different paint than it does
    // with Any.
    if (type < 0) type = random.Pick(TypeOdds);
    const VehicleModel& model = VehicleModel::Of(type);
    const bool wreck = material == "rdja";

    Node& vehicle = ContainerFor(builder).AddChild(model.name, position, YawRotation(yaw));
    Coachwork coachwork(model, DrawPaint(type, random), wreck);
    coachwork.BuildBody(vehicle, type == Police);
    RunningGear wheels = FitWheels(vehicle, model, coachwork, wreck, random);
    if (wreck) vehicle.Rotate(AngleAxis(random.NextRange(-MostWreckRoll, MostWreckRoll + 1), Axis::Forward));
    MakeSolid(vehicle, model);

    // MakeSolid has to run before this, since Drivable counts on the body and the obstacle being
    // there.
    Drivable& drivable = vehicle.Add<Drivable>();
    drivable.broken = wreck;
    drivable.type = type;
    drivable.width = model.width;
    drivable.length = model.length;
    drivable.maxSpeed = model.topSpeed;
    drivable.gear = std::move(wheels);
    return vehicle;
}

Node& Vehicles::Deliver(int type, Vec3 position, float yaw, int index) {
    // Outside the open world the vehicle hangs from the level's root instead.
    const Builder builder(OpenWorld::I ? OpenWorld::I->VehiclesRoot() : GameController::LevelRoot());
    Node& vehicle = Build(builder, position, yaw, "auto", type, Random::RangeInt(1, SeedLimit));
    // Replaces the number that the vehicle took from its place in the registry.
    vehicle.Get<Drivable>()->index = index;
    return vehicle;
}

}  // namespace mt
