/*
 * Draws the pages of the home computer as windows of the HUD. The start page leads to the
 * subpages, and those drawn here end in a footer button that calls `Pc::Open` again, so no history
 * of pages is kept. A page on which the player changes something, such as an order or a consent,
 * calls its own function again afterwards and is thereby drawn anew with current values. What has
 * to last between two windows lives in `GameState`, `Jobs` and `Ads`.
 */
#include "game/activities/shops/pc.h"

#include "engine/app/platform.h"
#include "engine/base/text.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/shops/price_lists.h"
#include "game/activities/shops/purchase.h"
#include "game/activities/shops/service_window.h"
#include "game/core/flow/ads.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/interface/hud/hud.h"
#include "game/world/generation/seeded_random.h"

namespace mt {
namespace {

// `WatchAdvert` compares the open overlay with this name, so `Pc::Open` has to open its window
// under the same constant.
constexpr std::string_view StartPage = "racunar";
// Added to every single item, not once per visit: a burek of 5 KM costs 7 KM here.
constexpr int DeliveryFee = 2;
constexpr int AdvertReward = 30;
constexpr int NewsShown = 4;
constexpr ButtonSize PageButton{520, 42, 19};
constexpr ButtonSize ChoiceButton{420, 40, 18};

constexpr std::string_view News[] = {
    "VIJESTI: Autoškola „Sigurni put“ u gradu upisuje nove kandidate — polaganje u istom danu!",
    "VIJESTI: Kladionica Zadnja Šansa najavljuje večeras veliki boks meč.",
    "VIJESTI: Policija upozorava — noću vozite sporije, magla je gusta u dolinama.",
    "VIJESTI: Pekara kod kapije ima svježi burek svako jutro. Gužva od šest.",
    "VIJESTI: Komšije pričaju o zvijezdi stream-a s obezbjeđenjem. Ne prilazite bez poziva.",
    "VIJESTI: Pronađena izgubljena mačka u jednom od mjesta. Vlasnici zahvalni.",
};

constexpr std::string_view Tips[] = {
    "• Otvori mapu (M): zlatna zvjezdica je cilj, GPS linija pokazuje put.",
    "• Poslove daju ljudi s uzvičnikom iznad glave (naselja i pijaca kod sjevernog izlaza).",
    "• Za auto trebaš vozačku dozvolu: autoškola u gradu (ljekarsko → upis → teorija → vožnja).",
    "• Hrana vraća zdravlje; u kući se možeš odmoriti na krevetu.",
};

/// In the order of `AdsConsent`.
constexpr std::string_view ConsentNames[] = {"nije izabrano", "personalizirane", "nepersonalizirane", "isključene"};

// There is no choice for "nije izabrano": once the player has chosen, this page offers no way back
// to the undecided state.
constexpr struct {
    std::string_view caption;
    AdsConsent consent;
} ConsentChoices[] = {
    {"Personalizirane", AdsConsent::Personalized},
    {"Nepersonalizirane", AdsConsent::NotPersonalized},
    {"Bez reklama", AdsConsent::Refused},
};

void BackButton(const ServiceWindow& window) {
    window.FooterAction("Nazad", Pc::Open);
}

void Delivery() {
    const auto window = ServiceWindow::Open("dostava", {700, 620}, "DOSTAVA HRANE");
    if (!window) return;
    window->Balance(CarriedWeightText(), "Račun");
    for (const ItemForSale& offer : CafeItems) {
        // An id that `ItemDB` does not know is left out, and the rest of the list still appears.
        const ItemDef* item = ItemDB::Find(offer.id);
        if (!item) continue;
        const int total = offer.price + DeliveryFee;
        // Runs on a later click, so it holds copies of the pointer and the total. A refused
        // purchase adds no message here; the page is redrawn either way, with the money and weight
        // as they then are.
        const auto order = [item, total] {
            if (BuyItem(item->id, total)) GameState::Say("Kurir je ostavio narudžbu: " + item->name);
            Delivery();
        };
        window->PriceRow(item->name, total, order, "Naruči", 120);
    }
    BackButton(*window);
}

void Goals() {
    const auto window = ServiceWindow::Open("ciljevi", {720, 560}, "ŠTA TREBAM URADITI?");
    if (!window) return;
    // The fallback text stands in for an empty goal, so the page never opens without a first line.
    std::string goal = GameState::ObjectiveHud();
    if (goal.empty()) goal = "Trenutno nemaš aktivan cilj. Razgovaraj s ljudima s uzvičnikom (!) za poslove.";
    window->Line(goal, 20, Colors::White).SetRich();
    window->Line("Savjeti:", 18, ServiceWindow::Gold);
    for (const std::string_view tip : Tips) window->Note(tip);
    BackButton(*window);
}

void NewsWin() {
    const auto window = ServiceWindow::Open("vijesti", {720, 460}, "VIJESTI");
    if (!window) return;
    // The news changes only as the player gets on.
    SeededRandom random(GameState::Level + 13 * Jobs::Completed);
    // `Choose` supplies positions in `News`. At level 2 with 3 finished jobs the seed is 2 + 39 =
    // 41, and opening the page again shows the same four headlines. Different progress can share a
    // seed: level 14 with no jobs and level 1 with one job both give 14.
    for (const int line : random.Choose(NewsShown, std::size(News))) window->Line(News[line], 17, Colors::White);
    BackButton(*window);
}

void PrivacyWin() {
    const auto window = ServiceWindow::Open("privatnost", {720, 560}, "PRIVATNOST I REKLAME");
    if (!window) return;
    // The consent serves as an index into `ConsentNames`, so a value outside the four names is
    // forced into 0 to 3 first.
    const int stored = Clamp(static_cast<int>(Ads::Consent()), 0, std::size(ConsentNames) - 1);
    window->Line(fmt::format("Reklame: {}", ConsentNames[stored]), 19, UiKit::Money);
    window->Line(fmt::format("Igra je 18+. Podaci se ne prodaju. Reklame prikazuje {}; politika privatnosti:\n{}",
                             AdsConfig::NetworkName, AdsConfig::PrivacyUrl),
                 16, Colors::White);
    for (const auto& choice : ConsentChoices) {
        // Redraws the page after the change, because the line with the current consent above the
        // buttons would otherwise keep its old text.
        const auto choose = [consent = choice.consent] {
            Ads::SetConsent(consent);
            PrivacyWin();
        };
        window->Action(choice.caption, choose, ChoiceButton);
    }
    const auto openPolicy = [] { Platform::OpenUrl(std::string(AdsConfig::PrivacyUrl)); };
    window->Action("Otvori politiku privatnosti", openPolicy, ChoiceButton);
    BackButton(*window);
}

void WatchAdvert() {
    // The reward is paid inside the callback and not on the click, so nothing is credited before
    // `ShowRewarded` calls it.
    Ads::ShowRewarded([] {
        GameState::AddMoney(AdvertReward);
        GameState::Say(fmt::format("Hvala! +{} KM", AdvertReward));
        // The advert takes a while; if the start page is still there, its balance is out of date.
        if (const Hud* hud = GameController::CurrentHud(); hud && hud->OverlayName() == StartPage) Pc::Open();
    });
}

}  // namespace

void Pc::Open() {
    const auto window = ServiceWindow::Open(StartPage, {720, 600}, "RAČUNAR");
    if (!window) return;
    window->Balance(fmt::format("Završeni poslovi: {}", Jobs::Completed), "Račun");
    window->LicenceLine("IMAŠ ✔", 18);
    window->Action(fmt::format("Dostava hrane (+{} KM dostava)", DeliveryFee), Delivery, PageButton);
    window->Action(
        "Vježba: saobraćajni propisi (besplatno)", [] { Autoskola::OpenTheory(false); }, PageButton);
    window->Action("Šta trebam uraditi? (ciljevi)", Goals, PageButton);
    window->Action("Vijesti", NewsWin, PageButton);
    // Whether an advert is ready is asked only while the page is drawn. One that becomes ready
    // later gets its button when the page is next opened.
    if (Platform::IsAndroid()) {
        if (Ads::RewardedReady())
            window->Action(fmt::format("Pogledaj reklamu (+{} KM)", AdvertReward), WatchAdvert, PageButton);
        window->Action("Privatnost i reklame", PrivacyWin, PageButton);
    }
    window->CloseButton("Isključi");
}

}  // namespace mt
