/*
 * Tests cars from the street to the driving licence: getting in, steering, getting out in two
 * ways, visiting the school and passing the exam. Cars come from the shared Drivable registry and
 * are held through Ref, because each routine is suspended many times while the game runs on. The
 * player's driving reference and his character controller must change together, and this is what
 * the entry and exit checks look at. Each routine ends with the player out of the car or building
 * so that the next can start on foot.
 */
#include "engine/base/text.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/shops/owned_cars.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/player/player_controller.h"
#include "game/core/interaction/usable.h"
#include "game/core/settings/controls.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/clerk.h"
#include "game/places/interiors/enter_door.h"
#include "game/places/interiors/interior.h"
#include "game/playtest/script.h"

namespace mt::Script {
namespace {

// Right and forward at once, for the part of the drive that tests the steering.
constexpr Vec2 AheadAndRight{0.6f, 1};
/// A car that starts slowly stops against whoever stands at its bumper; those farther off step aside.
constexpr float BumperRoom = 5;
constexpr float CrowdRange = 25;
constexpr float CrowdSeconds = 5;
constexpr int MostPlacements = 10;
/// How long the exam car must stand at each checkpoint.
constexpr std::array StageSeconds{0.5f, 2.2f, 0.5f, 1.2f};

// Searches the whole registry, passing over broken cars and buses, and returns null if none
// remains. Of two cars equally far away, the one registered first wins.
Drivable* CarNearest(Vec3 place) {
    Drivable* nearest = nullptr;
    for (Drivable& car : Drivable::Registry) {
        if (car.broken || car.type == VehicleType::Bus) continue;
        if (!nearest || Distance(car.Position(), place) < Distance(nearest->Position(), place)) nearest = &car;
    }
    return nearest;
}

// Looks along the car's forward direction from one metre above its position, in a lane 1.6 m wide.
bool HasRoomAhead(const Drivable& car) {
    constexpr float Height = 1, HalfWidth = 0.8f;
    return !SomeoneInTheWay(Above(car.Position(), Height), car.Owner().Forward(), BumperRoom, HalfWidth);
}

// The spot lies to the car's left, a little above its position so that the player is not set into
// the ground.
Vec3 DriversDoor(const Drivable& car) {
    return Above(car.Position() - car.Owner().Right() * 2.2f, 0.1f);
}

// Both halves matter: a player who has left the car but whose controller is still off could not
// walk.
bool IsOnFoot() {
    return !Player().driving && Player().cc->IsEnabled();
}

std::string Stage() {
    return fmt::format("faza {}", Autoskola::ExamStage());
}

// Gets in once more and leaves by key press. The same key also enters a car, and the player then
// stands right beside one, so the check comes 0.6 s later, when an unwanted re-entry would show.
// The reference is taken by value so that the coroutine keeps its own copy while suspended.
Routine LeaveByKey(PlaytestRunner& run, Ref<Drivable> car) {
    co_await Teleport(DriversDoor(*car));
    co_await Seconds(0.3f);
    car->Interact(Player());
    co_await Seconds(0.5f);
    Controls::PressFromTouch("interakcija");
    co_await Seconds(0.6f);
    run.Check("Izlazak iz auta tipkom E (ne ulazi nazad)", IsOnFoot(), Player().driving ? "i dalje u autu" : "vani");
}

// Carries the car from checkpoint to checkpoint instead of driving. The stage is read again on
// every pass: if it has not advanced, the car is put back at the same place, and MostPlacements
// bounds the attempts. Any stage outside 1 to 4 ends the loop.
Routine VisitCheckpoints(Ref<Drivable> car) {
    for (int placed = 0; placed < MostPlacements && Autoskola::ExamStage() >= 1 && Autoskola::ExamStage() <= 4;
         ++placed) {
        // Stages count from 1 and the arrays from 0: stage 2 uses checkpoint 1 and waits 2.2 s
        // there.
        const int checkpoint = Autoskola::ExamStage() - 1;
        car->Owner().SetPosition(Above(Autoskola::ExamCheckpoints()[checkpoint], 0.3f));
        // Speed left over from before would carry the car off the checkpoint while it has to
        // stand.
        car->rb->SetVelocity({});
        car->rb->SetSpin(0);
        co_await Seconds(StageSeconds[checkpoint]);
    }
}

}  // namespace

Routine DriveCar(PlaytestRunner& run) {
    const Ref<Drivable> car = CarNearest({6, 0, 10});
    const int sound = Drivable::Registry.Count([](const Drivable& vehicle) { return !vehicle.broken; });
    if (!run.Check("Postoje auta za vožnju", car.Get(), fmt::format("{} ispravnih", sound))) co_return;
    // Waits up to 15 s for a free lane and then goes on in either case.
    co_await Poll([&] { return HasRoomAhead(*car); }, 15);
    // The five seconds cover the boarding pause and both stretches of driving, 0.3 + 1.8 + 0.8 =
    // 2.9 s.
    HoldTheCrowd(car->Position(), CrowdRange, CrowdSeconds);
    co_await Teleport(DriversDoor(*car));
    car->Interact(Player());
    co_await Seconds(0.3f);
    run.Check("Ulazak u auto", Player().driving == car && !Player().cc->IsEnabled());

    const Vec3 start = car->Position();
    co_await Steer(Ahead, 1.8f);
    co_await Steer(AheadAndRight, 0.8f);
    // Measured as a straight line from start to end, so the curve counts for less than the way
    // driven.
    const float driven = Distance(start, car->Position());
    run.Check("Auto se vozi (gas i volan)", driven > 4,
              fmt::format("{} m, {} km/h", Text::Fixed(driven, 1), Text::Fixed(car->Kmh(), 0)));
    co_await Seconds(0.5f);

    car->Exit();
    co_await Seconds(0.3f);
    // The player's model must be visible again too.
    run.Check("Izlazak iz auta", IsOnFoot() && Player().Anim->model->IsActive());
    co_await LeaveByKey(run, car);
}

Routine VisitDrivingSchool(PlaytestRunner& run) {
    const Ref<EnterDoor> door = Interactable::Find<EnterDoor>(
        [](const EnterDoor& candidate) { return candidate.kind == PlaceKind::Autoskola; });
    if (!run.Check("Autoškola ima ulaz (vrata)", door.Get())) co_return;
    co_await Teleport(InFrontOf(*door, 1.5f));
    door->Interact(Player());
    co_await Seconds(0.6f);

    const bool terminal = FindByUid<Usable>("au_terminal");
    const bool instructor =
        Interactable::Find<Clerk>([](const Clerk& clerk) { return Text::Contains(clerk.title, "instruktor"); });
    run.Check("Autoškola unutra: instruktor i računar za teoriju", terminal && instructor && Interior::Inside,
              fmt::format("{}/{}", terminal ? "True" : "False", instructor ? "True" : "False"));
    Interior::Exit(Player());
    co_await Seconds(0.4f);
}

Routine PassDrivingExam(PlaytestRunner& run) {
    // Sets a known starting point whatever earlier play has left: no licence, but the theory
    // passed.
    GameState::Flags.erase(std::string(Autoskola::Licence));
    GameState::Flags.emplace(Autoskola::TheoryPassed);
    run.Check("Bez dozvole: Licensed je lažno", !Autoskola::Licensed());
    co_await Teleport({-6, 0.1f, -62});
    co_await Seconds(0.5f);
    Autoskola::StartExam(Player());
    co_await Seconds(0.8f);
    const Ref<Drivable> car = OwnedCars::LastCar ? OwnedCars::LastCar->Get<Drivable>() : nullptr;
    run.Check("Ispit: auto autoškole je spreman", Jobs::IsActive(JobType::Ispit) && car);
    // The failure is already recorded, and the steps below all need the car.
    if (!car) co_return;

    co_await Seconds(0.5f);
    car->Interact(Player());
    co_await Seconds(0.6f);
    run.Check("Ispit: ulazak u auto pokreće vožnju", Autoskola::ExamStage() == 1 && Player().driving, Stage());
    co_await VisitCheckpoints(car);
    // Passing has to grant the licence, put the document in the inventory and end the job.
    run.Check("Ispit položen: vozačka dozvola dobijena",
              Autoskola::Licensed() && GameState::Has("vozacka") && !Jobs::Active, Stage());
    // The exam can finish with the player still at the wheel.
    if (Player().driving) Player().driving->Exit();
    co_await Seconds(0.3f);
}

}  // namespace mt::Script
