/*
 * Plays the driving school through in a running game, from the medical check and enrolment over
 * the theory test to the driven exam. The fixture's helpers stand in for the player: they press
 * the menu's buttons by their text, walk through the school's door and work the gamepad's stick.
 * The tests then judge by the money, the flags, the messages and the exam's stage. Exam and job
 * share one slot, `Jobs::Active`, so ending the job ends the exam too.
 */
#include "game/activities/driving_school/autoskola.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/input/input_feed.h"
#include "engine/scene/node.h"
#include "game/activities/driving_school/exam_sheet.h"
#include "game/activities/driving_school/theory_test.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/law/law.h"
#include "game/activities/shops/owned_cars.h"
#include "game/activities/vehicles/drivable.h"
#include "game/places/interiors/enter_door.h"
#include "game/places/interiors/interior.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

using Lines = Messages::Lines;

class DrivingSchool : public testing::Test {
protected:
    DrivingSchool() { game.Play(); }

    // Drops the older messages first, so that the result holds just what this visit to the
    // terminal brought.
    Lines UseTerminal() {
        messages.Take();
        Autoskola::TheoryTerminal();
        return messages.Take();
    }

    /// Answers the open test, that many questions rightly.
    void Sit(int right) {
        // The insertion below fails for a text that is already in the set, which shows that no
        // question comes twice in one test.
        std::set<std::string_view> asked;
        for (int i = 0; i < TheoryTest::Length; ++i) {
            // The count shown is the one before this answer. With `right` at 7, the ninth question
            // is headed by 9 / 10 and 7 right ones.
            ASSERT_TRUE(IsShowing(fmt::format("Pitanje {} / 10   ·   tačnih: {}", i + 1, std::min(i, right))));
            const auto isAsked = [](const TheoryQuestion& question) { return FindText(question.q) != nullptr; };
            // The test picks its own questions, so the one asked is found by looking for each of
            // the bank's texts on the screen.
            const TheoryQuestion& question = *std::ranges::find_if(TheoryTest::Bank(), isAsked);
            EXPECT_TRUE(asked.insert(question.q).second) << question.q;
            // `ok` is the index of the right answer, and the one after it is wrong. The remainder
            // wraps it round: 3 becomes 0.
            ClickText(game, question.a[(question.ok + (i < right ? 0 : 1)) % 4]);
        }
        EXPECT_TRUE(IsShowing(fmt::format("Rezultat: {} / 10", right)));
        ClickText(game, "Zatvori");
    }

    /// In at the hub's school, to the instructor, and out again to the car, which `car` is then set to.
    void ReportForTheExam(Drivable*& car, std::string_view button = "Kreni na praktični ispit") {
        // Stands in for a passed theory test, so that the exam's tests need not sit one.
        GameState::SetFlag(Autoskola::TheoryPassed);
        for (Interactable& thing : Interactable::All) {
            auto* door = dynamic_cast<EnterDoor*>(&thing);
            if (door && door->kind == PlaceKind::Autoskola) door->Interact(game.Player());
        }
        Autoskola::Talk(game.Player());
        ClickText(game, button);
        Interior::Exit(game.Player());
        game.Step(2);
        // A failed assertion leaves just this helper, so callers wrap it in
        // `ASSERT_NO_FATAL_FAILURE` before they use `car`.
        ASSERT_TRUE(OwnedCars::LastCar) << "no car waits for the exam";
        car = OwnedCars::LastCar->Get<Drivable>();
        ASSERT_TRUE(car);
    }

    /// Works the stick as a careful driver would, from one point to the next.
    testing::AssertionResult DriveAlong(Drivable& car, std::initializer_list<Vec2> points) {
        constexpr float Pace = 4.5f;
        for (const Vec2& point : points) {
            const auto steer = [&] {
                const Vec3 way = Flat(FromGround(point) - car.Position());
                const float turn = DeltaAngle(car.Owner().Yaw(), YawOf(way));
                // Steers in proportion to the angle still to turn, with full lock from 15 degrees
                // on. The throttle is what is missing to the pace: 0.5 at a speed of 4, nothing at
                // 4.5, and braking at -0.5 when the speed is 5.
                InputFeed::SetStick(PadStick::Left, {Clamp(turn / 15, -1, 1), Clamp(Pace - car.Speed(), -1, 1)});
                return Length(way) < 2.5f;
            };
            // Each point has its own limit of 30 seconds, so a car that is stuck fails with its
            // position instead of hanging the test.
            if (!game.RunUntil(steer, 30))
                return testing::AssertionFailure() << "stuck at " << car.Position().x << ", " << car.Position().z;
        }
        return testing::AssertionSuccess();
    }

    // The stick is let go once the car has nearly stopped, since holding it back would go on to
    // reverse. The wait of 1.5 seconds is long enough for the stop sign, where the exam's rules
    // accept 1.25 seconds but not 1.
    void Halt(Drivable& car) {
        InputFeed::SetStick(PadStick::Left, {0, -1});
        ASSERT_TRUE(game.RunUntil([&] { return car.Speed() < 0.6f; }));
        InputFeed::SetStick(PadStick::Left, {});
        game.RunFor(1.5f);
    }

    GameSession game;
    Messages messages;
};

TEST_F(DrivingSchool, TheStepsComeInOrderAndAFailedTheoryTestCostsTheNextAttempt) {
    // After 30 for the doctor and 250 for the school, 9 are left, one short of the 10 that a
    // second attempt costs.
    GameState::Money = 289;
    Autoskola::Talk(game.Player());
    EXPECT_FALSE(IsShowing("Upiši se"));
    ClickText(game, "Obavi ljekarski pregled — 30 KM");
    EXPECT_TRUE(IsShowing("✔ Ljekarsko uvjerenje"));
    EXPECT_EQ(UseTerminal(), Lines{"Prvo se upiši kod instruktora i uplati školarinu."});
    ClickText(game, "Upiši se i uplati školarinu — 250 KM");
    EXPECT_FALSE(IsShowing("Kreni na"));

    UseTerminal();
    Sit(7);
    EXPECT_EQ(UseTerminal(), (Lines{"Nemaš dovoljno novca (treba 10 KM, imaš 9 KM).", "Ponovni pokušaj košta 10 KM."}));
    EXPECT_FALSE(game.Hud().MenuOpen());

    // Exactly the price of the retake, so paying it must leave 0. Eight right answers pass where
    // seven failed.
    GameState::Money = 10;
    const int xp = GameState::Xp;
    UseTerminal();
    Sit(8);
    EXPECT_EQ(GameState::Money, 0);
    EXPECT_EQ(GameState::Xp, xp + 60);
    EXPECT_EQ(UseTerminal(), Lines{"Teoriju si već položio/la. Javi se instruktoru za vožnju."});
    Autoskola::Talk(game.Player());
    EXPECT_TRUE(IsShowing("Kreni na praktični ispit"));
}

TEST_F(DrivingSchool, PracticeLeavesNoTrace) {
    const auto state = [] { return std::tuple(GameState::Flags, GameState::Xp, GameState::Money); };
    const auto before = state();
    // Both a failed and a perfect practice test are tried, since a real one would set a different
    // flag for each.
    for (const int right : {0, 10}) {
        Autoskola::OpenTheory(false);
        Sit(right);
    }
    EXPECT_EQ(state(), before);
}

TEST_F(DrivingSchool, ARetakeThatCannotStartIsNotCharged) {
    // He is enrolled and has failed both parts, so both the theory and the drive would now cost
    // him.
    GameState::Flags.insert({"au_upisan", "au_teorija_pao", "au_voznja_pao"});
    // Without a HUD the test cannot open. It is put back at once, as the instructor's menu below
    // needs it.
    const Ref<Hud> hud = std::exchange(game.Game().hud, nullptr);
    UseTerminal();
    game.Game().hud = hud;

    GameState::SetFlag(Autoskola::TheoryPassed);
    // The target is far out of reach, so this job stays active and keeps the exam from starting.
    ASSERT_TRUE(Jobs::Accept({.type = JobType::Vidikovac, .target = {5000, 0, 0}}));
    Autoskola::Talk(game.Player());
    ClickText(game, "Kreni na vožnju (ponovno) — 40 KM");
    EXPECT_TRUE(messages.Heard("Prvo završi ili otkaži trenutni posao (kod poslodavca)."));
    // Still the money he began with, so neither the 10 for the theory nor the 40 for the drive was
    // taken.
    EXPECT_EQ(GameState::Money, 100);
    EXPECT_EQ(Autoskola::ExamStage(), -1);
}

TEST_F(DrivingSchool, GettingOutFailsTheExamAndCancellingOnlyEndsIt) {
    Drivable* exam = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReportForTheExam(exam));
    Drivable& car = *exam;
    car.Enter(game.Player());
    game.Step(2);
    ASSERT_TRUE(Jobs::Active);
    // The reference turns false when its node is destroyed, which is how the check after the
    // cancelling sees that the marker is gone.
    const Ref<Node> beacon = Jobs::Active->root->FindChild("ispit_oznaka");
    ASSERT_TRUE(beacon && Autoskola::IsExamCar(car));
    Jobs::Cancel();
    game.Step();
    EXPECT_FALSE(beacon || Autoskola::IsExamCar(car) || GameState::Flag(Autoskola::DriveFailed));
    car.Exit();
    car.Owner().Destroy();

    ASSERT_NO_FATAL_FAILURE(ReportForTheExam(exam));
    Drivable& second = *exam;
    second.Enter(game.Player());
    game.Step(2);
    // Getting out while the exam is running fails it, unlike the first round, where the job was
    // cancelled before he got out.
    second.Exit();
    game.Step(2);
    EXPECT_TRUE(messages.Heard("Izašao/la si iz auta tokom ispita. Ispit nije položen. Ponovni pokušaj košta 40 KM."));
    EXPECT_FALSE(Jobs::Active);

    ASSERT_NO_FATAL_FAILURE(ReportForTheExam(exam, "Kreni na vožnju (ponovno) — 40 KM"));
    const Drivable& third = *exam;
    // Of his 100, just the repeated drive cost 40. The two earlier starts were free, as the first
    // of them ended without a failure.
    EXPECT_EQ(GameState::Money, 60);
    EXPECT_TRUE(Autoskola::IsExamCar(third) && !Autoskola::IsExamCar(second));
    // The second car was never removed, so the height tells whether the new one was set on the
    // ground or on top of another.
    EXPECT_LT(third.Position().y, 0.5f);
    second.Enter(game.Player());
    EXPECT_TRUE(messages.Heard("Nemaš vozačku dozvolu!"));
}

TEST_F(DrivingSchool, TheHubsExamIsPassedByDrivingAlone) {
    Drivable* exam = nullptr;
    ASSERT_NO_FATAL_FAILURE(ReportForTheExam(exam));
    Drivable& car = *exam;
    InputFeed::KeyDown(Key::W);
    // He walks ahead until the car is what he would interact with, so the key below gets him into
    // it by the player's own way.
    ASSERT_TRUE(game.RunUntil([&] { return game.Player().target.Get() == &car; }));
    InputFeed::KeyUp(Key::W);
    InputFeed::Tap(Key::E);
    InputFeed::ConnectGamepad(true);
    game.Step(5);
    ASSERT_EQ(Autoskola::ExamStage(), ExamSheet::FirstMarker);
    EXPECT_FALSE(messages.Heard("Nemaš vozačku dozvolu!"));

    // It is parked close behind another car, and there is one more in the crossing.
    InputFeed::SetStick(PadStick::Left, {0, -1});
    game.RunFor(1.2f);
    ASSERT_TRUE(DriveAlong(car, {{0.5f, -65}, {0, -73}, {5, -76.5f}, {12, -77}, {27, -78}}));
    EXPECT_EQ(Autoskola::ExamStage(), ExamSheet::StopSign);
    Halt(car);
    // The third marker comes up only after the full stop, so the objective shows that the stop was
    // counted.
    EXPECT_TRUE(GameState::ObjectiveHud().starts_with("Ispit: vozi do treće oznake")) << GameState::ObjectiveHud();
    ASSERT_TRUE(DriveAlong(car, {{31, -84}, {22, -83}, {10, -76.5f}, {-6, -76.5f}, {-24.5f, -77}}));
    EXPECT_EQ(Autoskola::ExamStage(), ExamSheet::Parking);
    InputFeed::SetStick(PadStick::Left, {0, -1});
    game.RunFor(2);
    ASSERT_TRUE(DriveAlong(car, {{-16, -84}, {-8, -80}, {0, -74}, {0, -64}}));
    Halt(car);

    EXPECT_TRUE(messages.Heard("ČESTITAMO! Savršena vožnja"));
    EXPECT_TRUE(Autoskola::Licensed() && GameState::Count("vozacka") == 1);
    EXPECT_FALSE(Jobs::Active || Autoskola::IsExamCar(car));
    // He drove without a licence until now, and the law must not have held the exam's drive
    // against him.
    EXPECT_EQ(Law::Heat, 0);
}

}  // namespace
}  // namespace mt
