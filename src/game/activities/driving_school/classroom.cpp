/*
 * Runs the theory test as a chain of windows, one for each question and a last one for the result.
 * `TheoryTerminal` decides whether the graded test may start and charges for a retake;
 * `OpenTheory` begins a fresh test, graded or for practice. `Show` then calls itself through the
 * answer buttons until the test is over, and `Conclude` writes the outcome to the game state if it
 * is graded.
 */
#include "engine/base/text.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/driving_school/theory_test.h"
#include "game/activities/shops/service_window.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr int TheoryXp = 60;

std::string RetakeNotice() {
    return fmt::format("Ponovni pokušaj košta {} KM.", Autoskola::PriceRetakeTheory);
}

void Conclude(const ServiceWindow& window, const TheoryTest& test, bool graded) {
    window.Line(fmt::format("Rezultat: {} / {}", test.Score(), TheoryTest::Length), 28,
                test.Passed() ? UiKit::Money : ServiceWindow::Loss);
    if (!graded) {
        window.Line(test.Passed() ? "Odlično, spreman/na si za pravi ispit!" : "Za prolaz treba 8 tačnih. Probaj opet.",
                    19);
    } else if (test.Passed()) {
        GameState::SetFlag(Autoskola::TheoryPassed);
        GameState::AddXp(TheoryXp, "teorijski ispit");
        window.Line("POLOŽIO/LA SI TEORIJU! Idi kod instruktora Senada na praktični dio (vožnja).", 20,
                    ServiceWindow::Gold);
    } else {
        // From now on `TheoryTerminal` charges for each new attempt. Abandoning a test never gets
        // here, so a first attempt that was given up stays free.
        GameState::SetFlag(Autoskola::TheoryFailed);
        window.Line("Nisi prošao/la (potrebno je 8 tačnih). " + RetakeNotice(), 19);
    }
    window.CloseButton();
}

/// Only the answer buttons hold the test, so closing the window in any way abandons it.
void Show(const TheoryTest& test, bool graded) {
    const auto window =
        ServiceWindow::Open("teorija", {780, 600}, graded ? "TEORIJSKI ISPIT" : "VJEŽBA: SAOBRAĆAJNI PROPISI");
    if (!window) return;
    // Has to come before the question is built, since a finished test has none left to ask.
    if (test.IsOver()) return Conclude(*window, test, graded);

    window->Note(
        fmt::format("Pitanje {} / {}   ·   tačnih: {}", test.Answered() + 1, TheoryTest::Length, test.Score()));
    window->Line(test.Current().q, 22, Colors::White);
    for (int choice = 0; const std::string_view answer : test.Current().a) {
        // Each button gets its own copy, one answer further, so `test` stays as it was for the
        // other choices. The first answer is choice 0.
        TheoryTest next = test;
        next.Answer(choice++);
        // Captured by value, because `next` is gone by the time the button is pressed.
        window->Action(answer, [next, graded] { Show(next, graded); }, {620, 46, 19});
    }
    window->Action("Odustani", ServiceWindow::Close, {200, 36, 16});
}

}  // namespace

void Autoskola::TheoryTerminal() {
    if (Licensed()) return GameState::Say("Već imaš vozačku dozvolu.");
    if (!GameState::Flag(Enrolled)) return GameState::Say("Prvo se upiši kod instruktora i uplati školarinu.");
    if (GameState::Flag(TheoryPassed))
        return GameState::Say("Teoriju si već položio/la. Javi se instruktoru za vožnju.");
    // Comes before the payment, so that no money is taken when no window can open.
    if (!GameController::CurrentHud()) return;
    // Money is asked for only after a failure. If the player cannot pay the 10, the notice names
    // the price and the test does not start.
    if (GameState::Flag(TheoryFailed) && !GameState::SpendMoney(PriceRetakeTheory))
        return GameState::Say(RetakeNotice());
    OpenTheory(true);
}

void Autoskola::OpenTheory(bool graded) {
    Show(TheoryTest(), graded);
}

}  // namespace mt
