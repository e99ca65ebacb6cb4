/*
 * Draws the counters for goods, cars, the slot machine and betting. Each window is filled from top
 * to bottom in one call, and its buttons for buying, staking or playing first act and then call
 * the window's function again, so that balance, weight and tickets are current. The dealings
 * themselves are left to `BuyItem`, `OwnedCars` and `Betting`. A callback runs long after the
 * function that made it has returned, and therefore holds copies.
 */
#include "game/activities/shops/shop_ui.h"

#include "engine/base/text.h"
#include "game/activities/shops/betting.h"
#include "game/activities/shops/owned_cars.h"
#include "game/activities/shops/purchase.h"
#include "game/activities/shops/service_window.h"
#include "game/core/state/item_db.h"

namespace mt {
namespace {

constexpr int Stakes[] = {5, 10, 20, 50, 100};
constexpr ButtonSize StakeButton{100, 34, 15};
constexpr ButtonSize MatchButton{170, 34, 15};
constexpr ButtonSize FightButton{270, 34, 15};

void PullTheLever() {
    const auto [reels, win] = Betting::Spin();
    // Empty `reels` leave the last result on display. A win of 30 is shown as the reels followed
    // by "+30 KM", a loss as the reels alone.
    if (!reels.empty()) ShopUi::SlotLast = win > 0 ? fmt::format("{}   +{} KM", reels, win) : reels;
    ShopUi::Slot();
}

/// The betting window's sections. Each of their buttons opens the window anew.
class BettingSlip {
public:
    BettingSlip(ServiceWindow window, std::string title) : _window(window), _title(std::move(title)) {}

    void StakeChoices() const {
        const ServiceWindow row = _window.Row();
        for (const int stake : Stakes) {
            // The dot marks the stake in force. A click on 20 sets `Betting::Stake`, and the
            // reopened window then has the dot at 20.
            const std::string caption = fmt::format("{}{} KM", stake == Betting::Stake ? "● " : "", stake);
            row.Action(caption, ThenReopen([stake] { Betting::Stake = stake; }), StakeButton);
        }
    }

    void Football() const {
        for (int index = 0; const Betting::Match& match : Betting::Matches()) {
            _window.Line(fmt::format("{}  –  {}", match.a, match.b), 19);
            // The position in this list is what `Bet` receives: "1" is sent as 0, "X" as 1 and "2"
            // as 2. `index` is likewise the match's position in `Matches()`, so neither order may
            // change on its own.
            Picks({{"1", match.o1}, {"X", match.ox}, {"2", match.o2}}, Betting::Bet, index++, MatchButton);
        }
    }

    void Boxing() const {
        _window.Line("BOKS", 19, ServiceWindow::Gold);
        // The index starts from 0 again, as these picks go to `BetFight` and not to `Bet`.
        for (int index = 0; const Betting::Fight& fight : Betting::Fights())
            Picks({{fight.a, fight.oa}, {fight.b, fight.ob}}, Betting::BetFight, index++, FightButton);
    }

    void History() const {
        if (!Betting::History.empty()) _window.Note("Posljednji tiketi:");
        // Whether a ticket won is read from its text, so `IsWinning` has to understand the lines
        // that `History` holds.
        for (const std::string& line : Betting::History)
            _window.Line(line, 16, Betting::IsWinning(line) ? UiKit::Money : ServiceWindow::Loss);
    }

private:
    struct Pick {
        std::string_view name;
        float odds;
    };

    void Picks(std::initializer_list<Pick> picks, std::string (*bet)(int, int), int offer, ButtonSize size) const {
        const ServiceWindow row = _window.Row();
        for (int pick = 0; const auto& [name, odds] : picks) {
            const std::string caption = fmt::format("{}  ({})", name, Text::Fixed(odds, 2));
            // `[=]` copies `offer` and `pick` as they are now, so the `++pick` below does not
            // change the buttons already made.
            row.Action(caption, ThenReopen([=] { bet(offer, pick); }), size);
            ++pick;
        }
    }

    ServiceWindow::Callback ThenReopen(ServiceWindow::Callback action) const {
        // Captures the title and not `this`: the slip is a local of `Bets` and is gone by the time
        // a button is clicked.
        return [action = std::move(action), title = _title] {
            action();
            ShopUi::Bets(title);
        };
    }

    ServiceWindow _window;
    std::string _title;
};

}  // namespace

void ShopUi::Shop(const std::string& title, PriceList items) {
    const auto window = ServiceWindow::Open("prodavnica", {640, 600}, title);
    if (!window) return;
    window->Balance(CarriedWeightText());
    for (const ItemForSale& offer : items) {
        const ItemDef* item = ItemDB::Find(offer.id);
        if (!item) continue;
        // Copies the title, the offer and the view `items`; the view stays usable because the
        // price tables outlive every window. The result of `BuyItem` is not needed, as a refusal
        // leaves the redrawn window with the same balance.
        window->PriceRow(item->name, offer.price, [=] {
            BuyItem(offer.id, offer.price);
            Shop(title, items);
        });
    }
    window->CloseButton();
}

void ShopUi::CarShop(const std::string& title) {
    const auto window = ServiceWindow::Open("salon", {640, 520}, title);
    if (!window) return;
    window->Balance();
    for (const CarForSale& car : CarsForSale) {
        window->PriceRow(car.name, car.price, [=] {
            OwnedCars::BuyCar(car.type, car.price, car.name);
            CarShop(title);
        });
    }
    window->Note(
        "Kupljeno auto čeka ispred salona, a pri sljedećem učitavanju igre parkirano je kod sjevernog izlaza iz "
        "početne zone.",
        14);
    window->CloseButton();
}

void ShopUi::Slot() {
    const auto window = ServiceWindow::Open("aparat", {560, 400}, "APARAT „SRETNA ZVIJEZDA“", false);
    if (!window) return;
    window->Balance(fmt::format("Igra: {} KM", Betting::SpinPrice));
    window->Note("Tri ista: 30 KM (tri sedmice: 100 KM) · dva ista: 5 KM", 15);
    window->Line(ShopUi::SlotLast, 34, ServiceWindow::Gold).SetAlign(Align::Center);
    window->Action("ZAVRTI", PullTheLever, {260, 46, 20});
    window->CloseButton();
}

void ShopUi::Bets(const std::string& title) {
    const auto window = ServiceWindow::Open("kladionica", {860, 760}, title);
    if (!window) return;
    window->Balance("Ulog po tiketu:");
    const BettingSlip slip(*window, title);
    // These calls set the layout: the stakes belong directly under the balance line, whose detail
    // is their heading.
    slip.StakeChoices();
    slip.Football();
    slip.Boxing();
    slip.History();
    window->Note("Klađenje je ovdje samo dio igre (izmišljeni klubovi, novac iz igre).", 13);
    window->CloseButton();
}

}  // namespace mt
