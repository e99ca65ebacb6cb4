/*
 * Runs the practical exam as a job. `StartExam` sets up the state and sends for the car, and
 * `Tick` then waits for the car, waits for the driver and passes each frame of driving to the
 * `ExamSheet`. The exam ends in `Pass` or `Fail`, both of which end the job. `exam` and
 * `Jobs::Active` are used side by side: the first holds route and marks, the second what the
 * player is shown.
 */
#include <optional>

#include "engine/base/text.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/driving_school/exam_route.h"
#include "game/activities/driving_school/exam_sheet.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/shops/owned_cars.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/state/game_state.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/interface/map/map_data.h"
#include "game/places/interiors/interior.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr int SchoolCar = VehicleType::Hatchback;
constexpr int LicenceXp = 220;

constexpr float ProbeHeight = 60;
constexpr float ProbeLength = 200;
constexpr Vec3 BeaconScale{5, 6, 5};
constexpr Color BeaconColor{1, 0.85f, 0.2f, 0.5f};
constexpr float BeaconGlow = 0.6f;

/// By `ExamSheet::Stage`.
constexpr std::string_view Instructions[] = {
    "Praktični ispit: uđi u auto autoškole (E) — parkiran je ispred vrata",
    "Ispit: vozi do prve oznake, najviše 50 km/h",
    "Ispit: STOP znak! Zaustavi se potpuno na oznaci (brzina 0)",
    "Ispit: vozi do treće oznake, najviše 50 km/h",
    "Ispit: vrati se na polazište i parkiraj se (stani na oznaci)",
};

// The route has four points, the three markers and then the start, and `sheet.stage` picks the one
// to head for.
struct Exam {
    Ref<Node> car;  ///< Empty until the school's car stands outside.
    Ref<Drivable> vehicle;
    std::vector<Vec3> route;
    ExamSheet sheet;
    Ref<Node> beacon;
};

// The helpers below use this without a test, so they may run only while it is set. `Tick` checks
// it before calling them.
std::optional<Exam> exam;

void InstructorSays(std::string_view text) {
    GameState::Say(fmt::format("Instruktor Senad: {}", text));
}

// `why` is still read after `Jobs::End`, so its text has to outlive that call. The callers pass
// literals.
void Fail(std::string_view why) {
    Jobs::End();
    // From now on the office charges for another attempt.
    GameState::SetFlag(Autoskola::DriveFailed);
    InstructorSays(
        fmt::format("{} Ispit nije položen. Ponovni pokušaj košta {} KM.", why, Autoskola::PriceRetakeDrive));
}

void Pass() {
    // The count is copied first, so that nothing is read from the exam once the job has ended.
    const int faults = exam->sheet.faults;
    Jobs::End();
    GameState::SetFlag(Autoskola::Licence);
    if (!GameState::Has("vozacka")) GameState::AddItem("vozacka", 1, true);
    GameState::AddXp(LicenceXp, "vozačka dozvola");
    GameState::Say(
        faults == 0
            ? "ČESTITAMO! Savršena vožnja — dobio/la si vozačku dozvolu B kategorije!"
            : fmt::format("ČESTITAMO! Položio/la si vožnju ({} greška/e) — vozačka dozvola B kategorije je tvoja!",
                          faults));
    Audio::Play("klik", 0.9f, 1.4f);
}

/// See-through, for the car has to stop inside it.
MaterialPtr BeaconMaterial() {
    MaterialPtr material = Mats::Untextured(BeaconColor, 0.9f);
    material->emission = BeaconColor * BeaconGlow;
    material->blend = Blend::Alpha;
    return material;
}

// While boarding, the goal is the car itself, so the car must have been found. Later stages count
// from 1 and the route from 0: `StopSign` is 2 and leads to `route[1]`, `Parking` is 4 and leads
// to `route[3]`, the start.
Vec3 Destination() {
    return exam->sheet.stage == ExamSheet::Boarding ? exam->car->Position() : exam->route[exam->sheet.stage - 1];
}

/// Brings the objective line, the map's target and the beacon up to date with the stage.
void AnnounceStage() {
    Jobs::Job& job = *Jobs::Active;
    job.label = Instructions[exam->sheet.stage];
    job.target = Destination();
    // The old beacon goes first, so only the current goal is marked. The job's root is created at
    // the first marker and reused after that.
    DestroyAndClear(exam->beacon);
    if (exam->sheet.stage != ExamSheet::Boarding) {
        if (!job.root) job.root = Node::Create("Posao_ispit");
        exam->beacon = Primitives::Add(*job.root, "ispit_oznaka", Shape::Cylinder, BeaconMaterial(),
                                       Above(job.target, BeaconScale.y), BeaconScale);
    }
    GameState::RaiseQuests();
}

// Called on each tick until the player is outdoors and there is a car. The route is planned only
// now, because it starts and ends where the car stands.
void AwaitCar() {
    if (Interior::Inside || !OwnedCars::LastCar) return;
    exam->car = OwnedCars::LastCar;
    exam->vehicle = exam->car->Get<Drivable>();
    if (!exam->vehicle) return Fail("Auto nije dostupan.");
    exam->route = Autoskola::MakeRoute(exam->car->Position());
    exam->sheet.stage = ExamSheet::Boarding;
    AnnounceStage();
}

void AwaitDriver(bool atTheWheel) {
    // The target is renewed on each tick, so it follows the car if it is moved before the
    // candidate gets in.
    Jobs::Active->target = Destination();
    if (!atTheWheel) return;
    // The time limit runs from here, so the wait for the driver costs nothing.
    exam->sheet.SetOff();
    AnnounceStage();
    InstructorSays("Ruke na volan, kreni. Ograničenje je 50 km/h, prati žutu oznaku.");
}

void WatchDriving() {
    // `Mark` may move the stage on, so the old one is kept to notice the change. The distance is
    // worked out before the call and so belongs to the old goal.
    const ExamSheet::Stage before = exam->sheet.stage;
    const float kmh = exam->vehicle->Kmh();
    const ExamSheet::Verdict verdict =
        exam->sheet.Mark(Clock::Delta(), kmh, FlatDistance(exam->car->Position(), Destination()));
    // Remarks come before the outcome, so the fault that loses the exam is still explained.
    for (const std::string& remark : verdict.remarks) InstructorSays(remark);
    if (!verdict.failure.empty()) return Fail(verdict.failure);
    if (verdict.passed) return Pass();
    if (exam->sheet.stage != before) AnnounceStage();
}

}  // namespace

void Autoskola::StartExam(PlayerController& player) {
    if (Jobs::Active) return GameState::Say("Prvo završi ili otkaži trenutni posao (kod poslodavca).");
    exam = Exam{};
    Jobs::Active = std::make_shared<Jobs::Job>();
    Jobs::Active->type = JobType::Ispit;
    Jobs::Active->label = "Praktični ispit: izađi iz zgrade i uđi u auto autoškole (parkiran ispred vrata)";
    Jobs::Active->target = Interior::Inside ? Interior::ReturnPos : player.Position();
    MapData::HasWaypoint = false;
    // Indoors the car is only queued, and `AwaitCar` waits until the player has left the building.
    if (Interior::Inside) {
        OwnedCars::QueueCar(SchoolCar);
    } else {
        OwnedCars::ParkInFront(SchoolCar, player.Position(), player.Owner().Yaw());
    }
    InstructorSays("Auto te čeka ispred. Uđi (E), mirno kreni i prati žutu zvjezdicu.");
    GameState::RaiseQuests();
}

void Autoskola::Tick(PlayerController& player) {
    // Without exam state the active job is dropped whatever its type, so this must be called only
    // for an exam job.
    if (!exam) return Jobs::Active.reset();
    if (!exam->car) return AwaitCar();
    // The car was found earlier, so an empty vehicle here means that it is gone, not that it is
    // still to come.
    if (!exam->vehicle) return Fail("Auto je nestao.");
    const bool atTheWheel = player.driving.Get() == exam->vehicle.Get();
    if (exam->sheet.stage == ExamSheet::Boarding) return AwaitDriver(atTheWheel);
    if (!atTheWheel) return Fail("Izašao/la si iz auta tokom ispita.");
    WatchDriving();
}

void Autoskola::Reset() {
    exam.reset();
}

bool Autoskola::IsExamCar(const Drivable& vehicle) {
    return exam && exam->vehicle.Get() == &vehicle;
}

int Autoskola::ExamStage() {
    return exam ? exam->sheet.stage : -1;
}

// The span looks into the exam's own route, so it must not be kept beyond a `Reset` or the start
// of another exam.
std::span<const Vec3> Autoskola::ExamCheckpoints() {
    return exam ? exam->route : std::span<const Vec3>();
}

std::vector<Vec3> Autoskola::MakeRoute(Vec3 start) {
    std::vector<Vec3> route = PlanExamMarkers(start, OpenWorld::I ? OpenWorld::I->Roads() : std::span<const Road>());
    for (Vec3& marker : route) {
        // The ray reaches from 60 above the rough height to 140 below it: for a marker at 100,
        // from 160 down to -40. If it hits nothing, the rough height stays.
        if (const auto hit = Physics::RayCast(Above(marker, ProbeHeight), Axis::Down, ProbeLength))
            marker.y = hit->point.y;
    }
    // Added after the loop, so the start keeps its exact height. It is the parking place of the
    // last stage.
    route.push_back(start);
    return route;
}

}  // namespace mt
