/*
 * Sells guard contracts through a service window and keeps the hired guards in one list, with one
 * end time on the game clock. Hiring takes the money, clears the old guards, then fills the list
 * and sets the end. `Tick` has to run regularly, since it alone notices that the time is up and
 * switches the guards on or off duty. A guard that no longer exists reads as null in the list and
 * drops out of the count.
 */
#include "game/activities/law/security.h"

#include "engine/base/text.h"
#include "game/activities/law/hired_guard.h"
#include "game/activities/shops/service_window.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/interior.h"

namespace mt {
namespace {

struct Contract {
    std::string_view name;
    int guards;
    float minutes;
    int price;
};

// The window's buttons hold references to these rows, which must therefore outlive the window.
constexpr std::array Contracts{
    Contract{.name = "1 čuvar, 10 min", .guards = 1, .minutes = 10, .price = 120},
    Contract{.name = "2 čuvara, 10 min", .guards = 2, .minutes = 10, .price = 220},
    Contract{.name = "3 čuvara, 15 min", .guards = 3, .minutes = 15, .price = 420},
};

std::vector<Ref<HiredGuard>> hired;
double contractEnd = 0;

void SignContract(const Contract& contract) {
    // After a purchase the window is opened anew, so that it shows the new contract and the button
    // to dismiss the guards.
    if (Security::Hire(*GameController::Player(), contract.guards, contract.minutes, contract.price)) Security::Talk();
}

void DismissAndLeave() {
    Security::DismissAll();
    ServiceWindow::Close();
}

}  // namespace

int Security::Count() {
    return static_cast<int>(std::ranges::count_if(hired, [](const Ref<HiredGuard>& guard) { return guard.Get(); }));
}

std::string Security::Status() {
    const int count = Count();
    if (count == 0) return "";
    // Rounded up, so 61.2 seconds left read as 1:02. The lower bound covers the moment between the
    // end and the next `Tick`.
    const int seconds = std::max(0, CeilToInt(contractEnd - Clock::PreciseTime()));
    return fmt::format("Osiguranje: {} {} — još {}:{:02}", count, count == 1 ? "čuvar" : "čuvara", seconds / 60,
                       seconds % 60);
}

void Security::Talk() {
    const auto window = ServiceWindow::Open("osiguranje", {720, 600}, "AGENCIJA „ČUVAR“");
    if (!window) return;
    window->Balance(Count() > 0 ? Status() : "nemaš angažovanih čuvara");
    window->Note(
        "Čuvari te prate, brane od plaćenika i stražara, ali ne diraju policiju. Ugovor ističe nakon zadanog vremena.");
    for (const Contract& contract : Contracts) {
        window->Action(ServiceWindow::Priced(contract.name, contract.price), [&contract] { SignContract(contract); });
    }
    if (Count() > 0) window->Action("Otpusti čuvare", DismissAndLeave, {260, 38, 17});
    window->CloseButton();
}

bool Security::Hire(PlayerController& player, int guards, float minutes, int price) {
    if (!GameState::SpendMoney(price)) {
        GameState::Say("Nemaš dovoljno novca za osiguranje.");
        return false;
    }
    DismissAll();
    for (int slot = 0; slot < guards; ++slot) hired.emplace_back(HiredGuard::Create(player, slot));
    // The time starts afresh: minutes left on the former contract are not added.
    contractEnd = Clock::PreciseTime() + minutes * 60;
    GameState::Say(fmt::format("Angažovao si {} čuvara na {} min. Prate te i brane od napadača.", guards,
                               Text::Fixed(minutes, 0)));
    return true;
}

void Security::DismissAll() {
    // The list is emptied before the first guard is destroyed, and the loop walks the detached
    // copy.
    for (const Ref<HiredGuard>& guard : std::exchange(hired, {})) {
        if (guard) guard->Owner().Destroy();
    }
}

void Security::Tick() {
    // Must come first, because the last loop uses each guard without a test. If none is left, the
    // contract lapses here without a message.
    std::erase(hired, nullptr);
    if (hired.empty()) return;
    if (Clock::PreciseTime() >= contractEnd) {
        DismissAll();
        return GameState::Say("Ugovor s osiguranjem je istekao.");
    }
    for (const Ref<HiredGuard>& guard : hired) guard->SetOnDuty(!Interior::Inside);
}

}  // namespace mt
