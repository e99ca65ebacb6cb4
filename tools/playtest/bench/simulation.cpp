#include <fmt/format.h>

#include "engine/base/tasks.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/geometry/builder.h"
#include "game/interface/hud/hud.h"
#include "game/playtest/views.h"
#include "game/world/generation/routing.h"
#include "game/world/streaming/open_world.h"
#include "playtest/bench/bench.h"
#include "playtest/bench/measure.h"
#include "playtest/rig.h"

namespace mt::Bench {
namespace {

constexpr int StreetFrames = 1200;
constexpr float DriveMetres = 3000;
constexpr float DriveSpeed = 30;
constexpr float TripMetres = 20'000;
constexpr float TripSpeed = 150;  ///< Only to be done sooner; the workers still finish every chunk on the way.
constexpr int Reloads = 20;

/// Where a car is in each frame.
using Track = std::vector<Vec3>;

/// The last so many metres of the road from the hub to the nearest city that is farther off than that.
Track TrackToACity(float metres, float speed) {
    const Town* city = nullptr;
    for (const Town& town : OpenWorld::I->Towns()) {
        if (town.kind == TownKind::City && Length(town.c) > metres && (!city || Length(town.c) < Length(city->c))) {
            city = &town;
        }
    }
    Require(city, "No city is far enough.");
    const std::vector<Vec3> road = FindRoadRoute(OpenWorld::I->Layout(), Vec3(0), city->Center()).value().points;
    const float stride = speed * Rig::FrameSeconds;
    Track track{road.front()};
    for (const Vec3& point : road) {
        while (Distance(track.back(), point) > stride) track.push_back(MoveTowards(track.back(), point, stride));
    }
    return {track.end() - std::min<std::ptrdiff_t>(RoundToInt(metres / stride), std::ssize(track)), track.end()};
}

/// The player sits in a car that is held to the track, so that every run meets the same chunks. The car goes after.
void Drive(Rig& rig, const Track& track, FrameLog& frames) {
    OpenWorld::I->FastTravel(track.front(), "");
    rig.RunFor(2);
    const Builder builder(OpenWorld::I->VehiclesRoot());
    const Ref<Drivable> car = *Vehicles::Build(builder, track.front(), 0, "auto", VehicleType::Sedan).Get<Drivable>();
    car->Enter(*GameController::Player());
    for (std::size_t i = 1; i < track.size(); ++i) {
        Require(car && car->driver, "The drive was cut short.");
        car->Owner().SetPose(Above(track[i], 0.2f), YawRotation(YawOf(track[i] - track[i - 1])));
        car->rb->SetVelocity(Vec3(0));
        frames.Step();
    }
    car->Exit();
    car->Owner().Destroy();
}

void ReportFrames(std::string_view name, const Cost& cost) {
    Report(name, cost.wall, "ms", 2);
    Report(fmt::format("{}, main thread", name), cost.mainThread, "ms of processor", 2);
}

/// Stands in the hub's street until all that a load sets off is done.
void Settle(Rig& rig) {
    GameController::CurrentHud()->Close();
    Views::PogledUlica();
    rig.RunFor(5);
    rig.RunUntil([] { return !Tasks::Busy(); }, 60);
}

void Reload(Rig& rig) {
    GameController::I->LoadSlot(1);
    rig.FinishLoad();
}

void MeasureGeneration() {
    const Meter meter;
    WorldLayout::Generate();
    const Cost cost = meter.Read();
    Report("world generation", cost.wall, "ms", 1);
    Report("world generation, all threads", cost.allThreads, "ms of processor", 1);
}

void MeasureStreet(Rig& rig) {
    FrameLog frames(rig);
    for (int i = 0; i < StreetFrames; ++i) frames.Step();
    ReportFrames("hub street, frame without drawing, median", frames.Percentile(50));
    ReportFrames("hub street, frame without drawing, 99th percentile", frames.Percentile(99));
}

void MeasureDrive(Rig& rig) {
    FrameLog frames(rig);
    Drive(rig, TrackToACity(DriveMetres, DriveSpeed), frames);
    ReportFrames("3 km drive to a city, frame without drawing, 99th percentile", frames.Percentile(99));
    ReportFrames("3 km drive to a city, frame without drawing, worst", frames.Percentile(100));
}

/// There and back again. Its track and its log are let go before the memory is measured, as they are the bench's own.
void Trip(Rig& rig) {
    Track track = TrackToACity(TripMetres / 2, TripSpeed);
    const Track back(track.rbegin() + 1, track.rend());
    track.insert(track.end(), back.begin(), back.end());
    FrameLog frames(rig);
    Drive(rig, track, frames);
}

void MeasureGrowth(Rig& rig, double megabytesAtStart) {
    for (int i = 0; i < Reloads; ++i) {
        Reload(rig);
        rig.RunFor(0.2f);
    }
    Trip(rig);
    Settle(rig);
    Report("memory at the start", megabytesAtStart, "MB");
    Report("memory after 20 reloads and a 20 km trip", ResidentMegabytes() / megabytesAtStart * 100, "% of the start",
           1);
}

}  // namespace

void Simulation(int seed) {
    Rig rig(seed, Output::None);
    MeasureGeneration();
    rig.NewGame();
    Settle(rig);
    Require(GameController::I->SaveToSlot(1), "The game could not be saved.");
    const double megabytesAtStart = ResidentMegabytes();
    MeasureStreet(rig);
    Reload(rig);
    MeasureDrive(rig);
    MeasureGrowth(rig, megabytesAtStart);
    Report("peak memory without drawing", PeakMegabytes(), "MB");
}

}  // namespace mt::Bench
