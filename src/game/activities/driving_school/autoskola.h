#pragma once

// The way to a driving licence: a medical certificate, enrolment, the theory test, and the practical exam, in that
// order. Each step done is a flag of the game state. The practical exam takes the one slot of `Jobs`, which ticks it
// while the player is outdoors; a running exam is not saved.

#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace mt {

class Drivable;
class PlayerController;

class Autoskola {
public:
    static constexpr int PriceMedical = 30;
    static constexpr int PriceSchool = 250;
    static constexpr int PriceRetakeTheory = 10;
    static constexpr int PriceRetakeDrive = 40;

    /// Flags of the game state. None is ever cleared.
    static constexpr std::string_view MedicalDone = "au_ljekarski";
    static constexpr std::string_view Enrolled = "au_upisan";
    static constexpr std::string_view TheoryPassed = "au_teorija";
    static constexpr std::string_view TheoryFailed = "au_teorija_pao";
    static constexpr std::string_view DriveFailed = "au_voznja_pao";
    static constexpr std::string_view Licence = "vozacka_B";

    static bool Licensed();

    // Windows. Without a HUD nothing opens and nothing is charged.

    /// The instructor's office.
    static void Talk(PlayerController& player);
    /// The classroom's computer: the test that counts, or the reason why not.
    static void TheoryTerminal();
    static void OpenTheory(bool graded);

    // The practical exam

    /// Has the school's car brought to the player. Refused while a job is active.
    static void StartExam(PlayerController& player);
    /// One frame of the active job, which must be the exam. It may end that job.
    static void Tick(PlayerController& player);
    /// Forgets the running exam, without a word or a flag.
    static void Reset();

    static bool IsExamCar(const Drivable& vehicle);
    /// An `ExamSheet::Stage`, or -1 without an exam.
    static int ExamStage();
    /// Empty until the exam has its car.
    static std::span<const Vec3> ExamCheckpoints();
    /// Three markers on the ground, then `start` itself, where the car must be parked again.
    static std::vector<Vec3> MakeRoute(Vec3 start);
};

}  // namespace mt
