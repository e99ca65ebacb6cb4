/*
 * Runs the hotel desk and the police desk as service windows whose buttons lead to the purchases
 * above them. Each purchase takes the money first, and if that fails it only says so and changes
 * nothing. A payment to the police opens their window again with the record as it now stands,
 * while a stay closes the hotel's window.
 */
#include "game/activities/law/services.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "game/activities/law/law.h"
#include "game/activities/law/law_rules.h"
#include "game/activities/law/wanted_overlay.h"
#include "game/activities/shops/service_window.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

struct Stay {
    std::string_view name;
    int price;
    bool withBreakfast;
    std::string_view farewell;  ///< It tells of the save, so it is left out when that fails.
};

// Each farewell ends in a space because `BuyStay` puts another sentence straight after it. The
// desk's buttons refer to these rows, so they must outlive the window.
constexpr std::array Stays{
    Stay{.name = "Soba za noć",
         .price = 45,
         .withBreakfast = false,
         .farewell = "Odmorio si se, zdravlje je puno, igra je sačuvana. "},
    Stay{.name = "Apartman (doručak + zavoj)",
         .price = 90,
         .withBreakfast = true,
         .farewell = "Odmorio si se u apartmanu, doručkovao i sačuvao igru. "},
};
constexpr int HotelSlot = 1;
constexpr ButtonSize DeskButton{600, 44, 18};

void BuyStay(const Stay& stay) {
    if (!GameState::SpendMoney(stay.price)) return GameState::Say("Nemaš dovoljno novca.");
    // The maximum is passed as the amount to heal, which is enough from any level of health.
    GameState::Heal(GameState::MaxHealth());
    GameController::Player()->stamina = GameState::MaxStamina();
    if (stay.withBreakfast) {
        GameState::AddItem("zavoj");
        GameState::AddItem("burek");
    }
    Law::Clear();
    for (Enemy& enemy : Enemy::All) {
        // Only enemies marked as hunters are destroyed here.
        if (enemy.hunter) enemy.Owner().Destroy();
    }
    // Saved last, so that the save is made with the price paid, the health restored and the
    // breakfast handed over. If it fails, the player still keeps all of that, and only the
    // farewell is dropped from the message.
    const bool saved = GameController::I->SaveToSlot(HotelSlot);
    ServiceWindow::Close();
    GameState::Say(fmt::format("{}Policija i plaćenici su izgubili trag.", saved ? stay.farewell : ""));
}

// The amount is the one printed on the button, fixed when the window was opened, so the player
// pays what he was shown.
void PayBounty(int bounty) {
    if (!GameState::SpendMoney(bounty)) return GameState::Say("Nemaš dovoljno novca za tjeralicu.");
    Law::SetBounty(0);
    GameState::Say("Tjeralica je plaćena. Plaćenici te više ne traže.");
    // Opened again after the bounty is set to 0, so the button just used is no longer offered.
    Services::PoliceTalk();
}

void PayFine(int fine) {
    if (!GameState::SpendMoney(fine)) return GameState::Say("Nemaš dovoljno novca za kaznu.");
    Law::Clear("Kazna plaćena. Potraga je završena.");
    Services::PoliceTalk();
}

void ShowRecord(const ServiceWindow& window, int stars, int bounty) {
    // Either a pursuit or a bounty is enough for a record; the clean greeting needs both to be 0.
    const std::string greeting = stars > 0 || bounty > 0 ? "Imaš dosije, momče. Riješimo to kako treba."
                                                         : "Čist si. Drži se zakona i vozi polahko.";
    window.Line("Dežurni: " + greeting, 18, Colors::White);
    window.Line(fmt::format("Tjeralica na tebe: {} KM   ·   Potraga: {}", bounty, stars > 0 ? StarRow(stars) : "nema"),
                17, ServiceWindow::Caution);
    window.LicenceLine("imaš ✔", 17);
}

}  // namespace

void Services::HotelTalk(std::string_view name) {
    const auto window = ServiceWindow::Open("hotel", {720, 600}, name);
    if (!window) return;
    window->Balance(
        fmt::format("Zdravlje: {}/{}", Text::Fixed(GameState::Health, 0), Text::Fixed(GameState::MaxHealth(), 0)));
    window->Note("Dobrodošli! U sobi se odmorite, sakrijete od policije i plaćenika, a igra se sačuva.");
    for (const Stay& stay : Stays) {
        // `stay` refers to the static table, not to a local, so the button may use it after this
        // method has returned.
        window->Action(ServiceWindow::Priced(stay.name, stay.price), [&stay] { BuyStay(stay); });
    }
    window->CloseButton();
}

void Services::PoliceTalk() {
    const auto window = ServiceWindow::Open("policija", {740, 620}, "POLICIJSKA STANICA");
    if (!window) return;
    // Read once, so that the record, the buttons and the prices in one window agree.
    const int stars = Law::Stars();
    const int bounty = Law::Bounty();
    window->Balance();
    ShowRecord(*window, stars, bounty);
    if (bounty > 0) {
        // Captured by value, since the local is gone by the time the button is pressed.
        const auto pay = [bounty] { PayBounty(bounty); };
        window->Action(ServiceWindow::Priced("Plati tjeralicu", bounty) + " (plaćenici prestaju)", pay, DeskButton);
    }
    if (stars > 0) {
        // The fine depends on the stars alone. The button is separate from the bounty's, so with
        // both open the player sees two prices and may pay them in either order.
        const int fine = LawRules::Fine(stars);
        const auto pay = [fine] { PayFine(fine); };
        window->Action(ServiceWindow::Priced("Predaj se i plati kaznu", fine), pay, DeskButton);
    }
    window->CloseButton();
}

}  // namespace mt
