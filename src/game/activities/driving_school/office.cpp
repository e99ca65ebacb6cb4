/*
 * Shows the school's office window, where the candidate works through medical, enrolment, theory
 * and drive. Progress lives in `GameState` flags: `Talk` reads them to choose between the
 * congratulation and the list of steps, and `Steps` offers a button only where the step before is
 * done. A payment sets its flag and calls `Talk` again, so the list is redrawn from the new state.
 */
#include "engine/base/text.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/shops/service_window.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr ButtonSize StepButton{520, 42, 18};

/// A step that takes nothing but money.
struct PaidStep {
    std::string_view caption;
    int price;
    std::string_view flag;
    std::string_view receipt;
};

constexpr PaidStep Medical{"Obavi ljekarski pregled", Autoskola::PriceMedical, Autoskola::MedicalDone,
                           "Ljekarsko uvjerenje: sposoban za upravljanje vozilom."};
constexpr PaidStep Enrolment{"Upiši se i uplati školarinu", Autoskola::PriceSchool, Autoskola::Enrolled,
                             "Upisan/a si u autoškolu. Teoriju polažeš na računaru u učionici."};

void StepRow(const ServiceWindow& window, int number, std::string_view text, bool done) {
    const std::string mark = done ? "✔" : fmt::format("{}.", number);
    window.Line(fmt::format("{} {}", mark, text), 20, done ? UiKit::Money : Colors::White);
}

void PayButton(const ServiceWindow& window, const PaidStep& step, Ref<PlayerController> player) {
    // The step and the player are captured by value, because the button is pressed after this
    // function has returned.
    const auto pay = [step, player] {
        if (GameState::SpendMoney(step.price)) {
            GameState::SetFlag(step.flag);
            GameState::Say(std::string(step.receipt));
        }
        // This runs whether or not the money sufficed, so after a refused payment the same step is
        // offered again.
        Autoskola::Talk(*player);
    };
    window.Action(ServiceWindow::Priced(step.caption, step.price), pay, StepButton);
}

void ExamButton(const ServiceWindow& window, Ref<PlayerController> player) {
    // `DriveFailed` is set when a drive is lost, so the first attempt is free and a later one
    // costs `PriceRetakeDrive`.
    const bool retake = GameState::Flag(Autoskola::DriveFailed);
    // The tests go from left to right, and money is taken only by the last. If it falls short, the
    // window stays open and no exam starts.
    const auto start = [retake, player] {
        // With a job active the exam is refused, so there is nothing to pay for.
        if (retake && !Jobs::Active && !GameState::SpendMoney(Autoskola::PriceRetakeDrive)) return;
        Autoskola::StartExam(*player);
        ServiceWindow::Close();
    };
    const std::string caption = retake ? ServiceWindow::Priced("Kreni na vožnju (ponovno)", Autoskola::PriceRetakeDrive)
                                       : "Kreni na praktični ispit";
    window.Action(caption, start, StepButton);
}

void Steps(const ServiceWindow& window, PlayerController& player) {
    const bool medical = GameState::Flag(Autoskola::MedicalDone);
    const bool enrolled = GameState::Flag(Autoskola::Enrolled);
    const bool theory = GameState::Flag(Autoskola::TheoryPassed);
    window.Note("Instruktor Senad: Za B kategoriju treba: ljekarsko, upis, teorija i vožnja. Idemo redom.", 18);

    StepRow(window, 1, "Ljekarsko uvjerenje (pregled u domu zdravlja)", medical);
    if (!medical) PayButton(window, Medical, player);

    StepRow(window, 2, "Upis u autoškolu i školarina", enrolled);
    // Enrolment can be paid only after the medical, though its row is shown from the start.
    if (medical && !enrolled) PayButton(window, Enrolment, player);

    StepRow(window, 3, "Teorijski ispit — računar u učionici (10 pitanja, prolaz 8)", theory);
    if (enrolled && !theory)
        window.Note("Priđi računaru u učionici (E) i riješi test. Možeš prvo vježbati na kućnom računaru.");

    // This row needs no tick: passing the drive brings the licence, and then `Talk` no longer
    // shows the steps.
    window.Line("4. Praktični ispit — vožnja s instruktorom (ograničenje 50 km/h, STOP znak, parkiranje)", 20,
                theory ? Colors::White : UiKit::Muted);
    if (theory) ExamButton(window, player);
    window.Note("Savjet: izađi iz zgrade — auto autoškole čeka ispred vrata. Instruktor sjedi pored tebe.", 15);
}

}  // namespace

bool Autoskola::Licensed() {
    return GameState::Flag(Licence);
}

void Autoskola::Talk(PlayerController& player) {
    const auto window = ServiceWindow::Open("autoskola", {760, 640}, "AUTOŠKOLA „SIGURNI PUT“");
    if (!window) return;
    window->Balance();
    if (Licensed()) {
        window->Line("Instruktor Senad: Čestitam, vozač B kategorije! Vozi pažljivo i drži se ograničenja.", 20,
                     ServiceWindow::Gold);
    } else {
        Steps(*window, player);
    }
    window->CloseButton();
}

}  // namespace mt
