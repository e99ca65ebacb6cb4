/*
 * Drives the shop, delivery, dealer, betting, slot machine and PC windows by pressing their
 * buttons, then compares the texts on show with GameState and Betting. Most tests share the
 * ShopWindows fixture, whose Press returns just the messages that one press caused. The layout
 * test builds its own sessions instead, since it needs a fresh one for each screen size. Money is
 * set right before a purchase, so that the price, or one less than it, decides the outcome.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/app/platform.h"
#include "engine/base/text.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/shops/betting.h"
#include "game/activities/shops/pc.h"
#include "game/activities/shops/shop_ui.h"
#include "game/core/flow/ads.h"
#include "support/game_session.h"
#include "support/messages.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

using Lines = Messages::Lines;

/// Always has an advert, which is watched to its end at once.
class GenerousAds : public NoAds {
    bool RewardedReady() const override { return true; }
    void ShowRewarded(Callback reward, Callback closed) override {
        // The reward comes before the closing and both within this call, so a test can check the
        // payment right after the press.
        reward();
        if (closed) closed();
    }
};

class ShopWindows : public testing::Test {
protected:
    ShopWindows() { game.Play(); }

    /// Presses the button with that text, or the one beside it, and returns what the game said to that.
    Lines Press(std::string_view text) {
        // Drops what was said earlier, so that the lines returned belong to this press.
        messages.Take();
        Button* button = FindByText<Button>(text);
        // ADD_FAILURE records the failure and carries on; FAIL would not compile here, as it
        // returns without a value.
        button ? Click(game, *button) : ADD_FAILURE() << "no button at " << text;
        return messages.Take();
    }

    void OpenDelivery() {
        Pc::Open();
        Press("Dostava hrane (+2 KM dostava)");
    }

    Lines Headlines() {
        // Opens the PC anew each time, so two calls compare two separate visits to the page.
        Pc::Open();
        Press("Vijesti");
        Lines lines;
        for (const Ui::ShownText& shown : Ui::ShownTexts())
            if (shown.text.starts_with("VIJESTI: ")) lines.push_back(shown.text);
        return lines;
    }

    GameSession game;
    Messages messages;
};

/// Whether all of the widget lies on the screen and inside every list that it scrolls with.
bool InPlainView(Widget& widget, Int2 screen) {
    const Rect bounds = widget.ScreenBounds();
    const auto inside = [&](Rect room) {
        // Half a unit of slack allows for rounding. Two opposite corners are enough, because both
        // shapes are upright rectangles.
        return room.Grown(0.5f).Contains(bounds.Min()) && room.Grown(0.5f).Contains(bounds.Max());
    };
    if (!inside(Rect::Between({}, Vec2(screen)))) return false;
    // A button can lie on the screen and still be cut off by a list, so each ScrollView above it
    // is checked, nested ones too.
    for (Widget* above = widget.Parent(); above; above = above->Parent()) {
        if (dynamic_cast<ScrollView*>(above) && !inside(above->ScreenBounds())) return false;
    }
    return true;
}

TEST(ShopWindowButtons, TheWayOutShowsWholeUnderTheLongestLists) {
    const struct {
        std::string_view window;
        std::function<void(GameSession&)> open;
        std::string_view caption;
    } windows[] = {
        {"market", [](GameSession&) { ShopUi::Shop("Market", ShopItems); }, "Zatvori"},
        {"delivery",
         [](GameSession& game) {
             Pc::Open();
             game.Step();
             Click(game, *FindByText<Button>("Dostava hrane (+2 KM dostava)"));
         },
         "Nazad"},
        {"betting",
         [](GameSession&) {
             // Four tickets, three on one match and one on a fight, lengthen the betting window
             // before it opens.
             for (int pick = 0; pick < 3; ++pick) Betting::Bet(0, pick);
             Betting::BetFight(0, 0);
             ShopUi::Bets("Kladionica");
         },
         "Zatvori"},
    };
    for (const Int2& screen : {Int2{1280, 720}, Int2{1920, 1080}}) {
        for (const auto& [window, open, caption] : windows) {
            GameSession game(Output::None, screen);
            game.Play();
            open(game);
            game.Step();
            Button* button = FindByText<Button>(caption);
            // Has to stop the test, because the button is dereferenced next.
            ASSERT_TRUE(button) << window;
            EXPECT_TRUE(InPlainView(*button, screen)) << window << " at " << screen.x << "x" << screen.y;
        }
    }
}

TEST_F(ShopWindows, APurchaseIsPaidAndTheWindowStaysWhereItWasScrolled) {
    // Longer than a window at 1280 x 720 can show, with the dearest last.
    static constexpr ItemForSale LongShelf[] = {
        {"voda", 2},  {"sok", 3},    {"sendvic", 4}, {"burek", 5},    {"hamburger", 7},
        {"pizza", 8}, {"kafa", 2},   {"cevapi", 9},  {"konzerva", 4}, {"energetski_napitak", 8},
        {"pivo", 3},  {"rakija", 5}, {"zavoj", 12},
    };
    GameState::Money = 12;
    ShopUi::Shop("Market Kod Ćoška", LongShelf);
    game.Step();
    EXPECT_TRUE(IsShowing("MARKET KOD ĆOŠKA"));
    // Looks the list up again on each call, so no pointer is kept across a purchase that may
    // rebuild the window.
    const auto list = [] { return FindText("Novac")->Owner().GetInParents<ScrollView>(); };
    list()->ScrollTo(1000);
    const float scrolled = list()->Scrolled();
    // Without this, a shelf that fits the window would stay at 0 and pass the last comparison for
    // nothing.
    ASSERT_GT(scrolled, 0);

    const int before = GameState::Count("zavoj");
    // No other item on the shelf costs 12, so the price alone finds the right button.
    Press("  —  12 KM");
    EXPECT_EQ(GameState::Count("zavoj"), before + 1);
    EXPECT_TRUE(IsShowing("Novac: 0 KM   ·   Inventar: "));
    EXPECT_EQ(list()->Scrolled(), scrolled);

    // Exactly enough for cevapi at 9 and the delivery at 2.
    GameState::Money = 11;
    OpenDelivery();
    EXPECT_TRUE(Press("  —  11 KM").back().starts_with("Kurir je ostavio narudžbu: "));
    EXPECT_TRUE(GameState::Has("cevapi") && GameState::Money == 0);
    Press("Nazad");
    Press("Isključi");
    EXPECT_FALSE(game.Hud().MenuOpen());
}

TEST_F(ShopWindows, NoRefusedPurchaseCostsAnything) {
    const auto shop = [] { ShopUi::Shop("Market", ShopItems); };
    const auto delivery = [this] { OpenDelivery(); };
    const auto dealer = [] { ShopUi::CarShop("Salon"); };
    const auto licensedDealer = [&] {
        // The licence stays for the cases that follow, so the dealer without a licence has to come
        // earlier in the table.
        GameState::Flags.emplace(Autoskola::Licence);
        dealer();
    };
    const auto bookie = [] { ShopUi::Bets("Kladionica"); };
    const auto office = [this] { Autoskola::Talk(game.Player()); };
    const std::string_view tooPoor = "Nemaš dovoljno novca (treba ";
    // Each row opens a window, presses a button with that much money, and names how the last
    // message must begin. The sums are one short of the price, or the full price where something
    // other than money stands in the way.
    const struct {
        std::function<void()> open;
        std::string_view button;
        int money;
        std::string_view lastWord;
    } cases[] = {
        {shop, "  —  12 KM", 11, tooPoor},
        {shop, "  —  12 KM", 12, "+12 KM"},  // too heavy
        {delivery, "  —  11 KM", 10, tooPoor},
        {delivery, "  —  11 KM", 11, "+11 KM"},  // too heavy
        {office, "Obavi ljekarski pregled — 30 KM", 29, tooPoor},
        {dealer, "Hečbek  —  350 KM", 350, "Bez vozačke dozvole"},
        {licensedDealer, "Džip  —  1200 KM", 1199, tooPoor},
        {ShopUi::Slot, "ZAVRTI", 4, tooPoor},
        {bookie, "X  (", 9, tooPoor},
        {bookie, Betting::Fights()[0].a, 9, tooPoor},
    };
    while (GameState::AddItem("zavoj", 1, true)) continue;
    const auto offers = std::pair(Betting::Matches(), Betting::Fights());
    for (const auto& [open, button, money, lastWord] : cases) {
        SCOPED_TRACE(button);
        GameState::Money = money;
        open();
        // Taken after opening, so the licence added there is no change, but with the sum set
        // beforehand, so a window that charged for opening would fail.
        const auto before = std::tuple(money, GameState::Inventory, GameState::Flags, game.Hud().OverlayName());
        const Lines said = Press(button);
        EXPECT_TRUE(!said.empty() && said.back().starts_with(lastWord)) << Text::Join(said, "\n");
        EXPECT_EQ(std::tuple(GameState::Money, GameState::Inventory, GameState::Flags, game.Hud().OverlayName()),
                  before);
    }
    // A refused bet leaves no ticket and does not draw new offers either.
    EXPECT_TRUE(Betting::History.empty() && offers == std::pair(Betting::Matches(), Betting::Fights()));
}

TEST_F(ShopWindows, ATicketIsSettledAtTheShownOddsAndOnlyItsOfferIsReplaced) {
    ShopUi::Bets("Kladionica");
    EXPECT_TRUE(IsShowing("● 10 KM"));
    // The stake must outlast the window, which is opened again for each case below.
    Press("20 KM");
    EXPECT_TRUE(IsShowing("● 20 KM"));

    // The away side has all the chance, so pick 1 is sure to lose and pick 2 to win: 100 - 20 + 20
    // * 70.25 = 1485.
    const Betting::Match awayWin{"Domaći", "Gosti", 0, 0, 1, 50, 60, 70.25f};
    const struct {
        std::string_view button;
        int money;
        std::string_view ending;
    } cases[] = {
        {"1  (50.00)", 80, "Gosti — tiket nije prošao (−20 KM)"},
        {"2  (70.25)", 80 + 1405, "Gosti — DOBITAK 1405 KM"},
    };
    for (const auto& [button, money, ending] : cases) {
        GameState::Money = 100;
        // Planted again each time, because settling the previous ticket replaced it.
        Betting::Matches()[1] = awayWin;
        auto expected = Betting::Matches();
        ShopUi::Bets("Kladionica");
        Press(button);
        EXPECT_EQ(GameState::Money, money);
        EXPECT_TRUE(IsShowing(ending));
        // exchange returns the old offer and stores the new one in expected. The second argument
        // is passed by reference, so the new offer is compared whichever argument is evaluated
        // first.
        EXPECT_NE(std::exchange(expected[1], Betting::Matches()[1]), expected[1]);
        // With the new offer copied in, the lists agree just if the other offers were left alone.
        EXPECT_EQ(Betting::Matches(), expected);
    }

    Lines newestFirst;
    for (int i = 0; i < 5; ++i) newestFirst.insert(newestFirst.begin(), Betting::BetFight(2, i % 2));
    // Seven tickets were placed in this test, so equality also shows that the two oldest have
    // dropped out.
    EXPECT_EQ(Betting::History, newestFirst);
}

TEST_F(ShopWindows, TheSlotMachineShowsTheLastPaidGame) {
    ShopUi::Slot();
    EXPECT_TRUE(IsShowing("[ ? | ? | ? ]"));
    const auto reels = [] { return FindText(" | ")->Owner().Get<Label>()->Text(); };
    for (int game = 0; game < 20; ++game) {
        GameState::Money = 5;
        Press("ZAVRTI");
        // The 5 KM all go on the stake, so whatever money is left is the prize: a pair shows +5
        // KM, a loss nothing after the bracket.
        EXPECT_TRUE(reels().ends_with(GameState::Money > 0 ? fmt::format("]   +{} KM", GameState::Money) : "]"));
    }
    const std::string last = reels();
    GameState::Money = 4;
    Press("ZAVRTI");
    EXPECT_EQ(reels(), last);
}

TEST_F(ShopWindows, TheNewsChangesOnlyAsThePlayerGetsOn) {
    const Lines first = Headlines();
    // The set drops repeats, so the headlines must be four different ones.
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 4u);
    EXPECT_EQ(Headlines(), first);
    ++Jobs::Completed;
    EXPECT_NE(Headlines(), first);
}

TEST_F(ShopWindows, OnlyAndroidHasThePrivacyPageAndTheRewardedAdvert) {
    Pc::Open();
    EXPECT_FALSE(IsShowing("Privatnost i reklame"));

    Platform::SetKind(PlatformKind::Android);
    Pc::Open();
    EXPECT_FALSE(IsShowing("Pogledaj reklamu"));
    // Stored values outside the known range must still show a state: one below it reads as not
    // chosen, one above it as switched off.
    for (const auto& [stored, shown] : {std::pair{-3, "Reklame: nije izabrano"}, {9, "Reklame: isključene"}}) {
        Ads::SetConsent(static_cast<AdsConsent>(stored));
        Pc::Open();
        Press("Privatnost i reklame");
        EXPECT_TRUE(IsShowing(shown));
    }
    Press("Nepersonalizirane");
    EXPECT_EQ(Ads::Consent(), AdsConsent::NotPersonalized);
    EXPECT_TRUE(IsShowing("Reklame: nepersonalizirane"));

    Ads::SetProvider(std::make_unique<GenerousAds>());
    // The advert became ready while the privacy page was open; going back shows the start page
    // with its button.
    Press("Nazad");
    EXPECT_EQ(Press("Pogledaj reklamu (+30 KM)").back(), "Hvala! +30 KM");
    EXPECT_TRUE(IsShowing("Račun: 130 KM"));
}

}  // namespace
}  // namespace mt
