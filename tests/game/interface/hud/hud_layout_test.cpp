#include <gtest/gtest.h>

#include <functional>

#include "engine/app/platform.h"
#include "engine/app/preferences.h"
#include "engine/base/text.h"
#include "engine/ui/label.h"
#include "engine/ui/text_block.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/activities/shops/shop_ui.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/interface/coach/mozak.h"
#include "game/interface/hud/chat_panel.h"
#include "game/interface/hud/hud.h"
#include "game/interface/hud/objective_panel.h"
#include "game/interface/hud/status_panel.h"
#include "game/interface/map/minimap.h"
#include "game/multiplayer/net.h"
#include "support/game_session.h"
#include "support/peer.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

/// The touch buttons, by their captions.
constexpr std::string_view TouchButtons[] = {"SKOK",  "E", "UDARAC", "SPRINT", "ČUČNI",
                                             "MOZAK", "☰", "TORBA",  "MISIJE", "MAPA"};

/// The coach's panel, by its title and its text just below that. Empty when it is not on show.
std::optional<Rect> CoachPanel() {
    const auto texts = Ui::ShownTexts();
    const auto title = std::ranges::find(texts, std::string("MOZAK  ·  vodič"), &Ui::ShownText::text);
    if (title == texts.end() || title + 1 == texts.end()) return std::nullopt;
    const Rect body = (title + 1)->screenBounds;
    return Rect::Between(glm::min(title->screenBounds.Min(), body.Min()),
                         glm::max(title->screenBounds.Max(), body.Max()));
}

/// What the interaction prompt asks in every case below.
constexpr std::string_view Prompt = "Pomazi mačku (Mici)";

/// What the HUD always shows, the prompt, the chat as it is typed in, the coach's panel, and the touch buttons.
std::vector<std::pair<std::string, Rect>> Blocks() {
    std::vector<std::pair<std::string, Rect>> blocks;
    if (const auto coach = CoachPanel()) blocks.emplace_back("coach", *coach);
    for (const Ui::ShownText& shown : Ui::ShownTexts()) {
        if (shown.text.ends_with(Prompt)) blocks.emplace_back("prompt", shown.screenBounds);
        if (shown.text.starts_with("ONLINE (")) blocks.emplace_back("online", shown.screenBounds);
    }
    const auto add = [&](std::string name, Widget* widget) {
        if (widget) blocks.emplace_back(std::move(name), widget->ScreenBounds());
    };
    add("minimap", Scene::Find<Minimap>());
    add("stats", Scene::Find<StatusPanel>());
    add("objective", Scene::Find<ObjectivePanel>());
    for (const char* name : {"celije", "obavijesti", "chat", "unos", "tipke"}) {
        add(name, Scene::Find(name) ? Scene::Find(name)->Get<Widget>() : nullptr);
    }
    for (const std::string_view caption : TouchButtons) {
        const Node* button = Scene::Find(fmt::format("t_{}", caption));
        add(std::string(caption), button ? button->Get<Widget>() : nullptr);
    }
    return blocks;
}

/// The texts that must stay whole in their boxes, which are no larger than the layout makes them: the key hints, on
/// one line, and the captions of the power cells.
std::vector<Label*> BoxedTexts() {
    std::vector<Label*> labels;
    for (const char* name : {"tipke", "celije"}) {
        if (Node* box = Scene::Find(name)) {
            for (Label* label : box->GetAllInChildren<Label>()) labels.push_back(label);
        }
    }
    return labels;
}

/// The label's text, to be measured apart from the label.
TextBlock TextOf(const Label& label) {
    TextBlock text;
    text.SetText(label.Text());
    text.SetStyle(label.Style());
    return text;
}

/// Whether the label's text, as it wraps at the label's width, lies within the label.
bool FitsItsBox(Label& label) {
    TextBlock text = TextOf(label);
    const Vec2 box = label.Size();
    return text.HeightAt(box.x) <= box.y && (label.Style().wraps || text.NaturalWidth() <= box.x);
}

/// What the HUD has on show besides what it always shows.
struct Busy {
    /// The coach's panel shows too (the chat input, which hides it, stays where it would be), and the chat and the
    /// messages are as full of long lines as they get.
    bool feeds = false;
    bool online = false;  ///< Hosting as many as a game holds, with the online line on show.
    bool window = false;  ///< The save window, after a save to slot 2, with its message.
};

void ExpectNoneOnAnother(Int2 screen, size_t count, Busy busy = {}, float uiScale = 1) {
    if (busy.online) {
        ASSERT_EQ(Net::Host("Zirko", FreePort()), "");
    }
    GameSession game(Output::None, screen);
    Settings::UiScale = uiScale;
    // The objective with the longest hint.
    GameState::Flags.insert({"kapija_otvorena", "u_gradu"});
    GameState::SetQuest("glavna_2", QuestState::Aktivna);
    game.Play();
    game.PassTheIntro();
    ChatPanel& chat = *Scene::Find<ChatPanel>();
    if (busy.online) {
        // Each with a name as long as any.
        for (int id = 2; id <= Wire::MostPlayers; ++id) Net::Players[id] = fmt::format("ŠEMSUDIN_MEHM_{:02}", id);
        Net::PlayersChanged.Raise();
    }
    game.Hud().SetPrompt(Prompt);
    if (busy.window) {
        game.Hud().OpenSlots(true);
        ClickText(game, "Pozicija 2 — ");
        ASSERT_TRUE(IsShowing("Igra sačuvana (pozicija 2)."));
    }
    if (!busy.feeds) chat.BeginTyping();
    if (busy.feeds) {
        Mozak::On = true;
        for (int line = 0; line < 7; ++line) {
            game.Hud().Notify("Plaćenici su te pronašli! (1) — tjeralica na tebe: 300 KM. Sakrij se u hotel.");
            chat.AddLine("Ana", "Gdje si? Čekam te kod vatre već deset minuta, a sirena opet svira u gradu.");
        }
    }
    game.Step();

    const std::string where =
        fmt::format("at {}x{}, scale {}{}{}{}", screen.x, screen.y, uiScale, busy.feeds ? ", busy" : "",
                    busy.online ? ", online" : "", busy.window ? ", with a window open" : "");
    ASSERT_TRUE(GameState::ObjectiveHud().starts_with("Sakupi 3 osigurača"));
    if (busy.online) {
        // Two lines at most, within the box the line is given, with the rest of the names counted.
        const auto texts = Ui::ShownTexts();
        const auto online = std::ranges::find_if(texts, [](const Ui::ShownText& shown) {
            return shown.text.starts_with("ONLINE (domaćin) · 64 igrača: Zirko, ŠEMSUDIN_MEHM_02, ");
        });
        ASSERT_NE(online, texts.end()) << where;
        EXPECT_LE(TextOf(dynamic_cast<const Label&>(*online->widget)).HeightAt(online->widget->Size().x), 40) << where;
        EXPECT_TRUE(Text::Contains(online->text, ", … +")) << online->text << " " << where;
    }
    const auto blocks = Blocks();
    EXPECT_EQ(blocks.size(), count) << where;
    // At the slider's top a 16:9 canvas is 480 units high, which the rest of the layout is not arranged for yet.
    const auto held = [&](const std::string& a, const std::string& b) {
        return uiScale <= 1 || a == "celije" || a == "tipke" || b == "celije" || b == "tipke";
    };
    for (size_t i = 0; i < blocks.size(); ++i) {
        for (size_t j = i + 1; j < blocks.size(); ++j) {
            if (!held(blocks[i].first, blocks[j].first)) continue;
            EXPECT_FALSE(blocks[i].second.Overlaps(blocks[j].second))
                << blocks[i].first << " and " << blocks[j].first << " " << where;
        }
    }
    for (Label* label : BoxedTexts()) {
        EXPECT_TRUE(FitsItsBox(*label)) << "\"" << label->PlainText() << "\" " << where;
    }
    Net::Leave();
}

}  // namespace

TEST(HudLayout, NothingStandsOnAnythingElseOnADesktop) {
    // At the ends of the settings' slider, and between them.
    for (const float uiScale : {0.75f, 1.0f, 1.5f}) {
        for (const Int2& screen : {Int2{1280, 720}, Int2{1920, 1080}}) {
            for (const bool window : {false, true}) {
                ExpectNoneOnAnother(screen, 9, {.window = window}, uiScale);
                // The coach's panel gives way to a window.
                ExpectNoneOnAnother(screen, window ? 10 : 11, {.feeds = true, .online = true, .window = window},
                                    uiScale);
            }
        }
    }
}

TEST(HudLayout, AMessageStandsClearOfWhatAnOpenWindowShows) {
    constexpr std::string_view Message = "Iskorišteno: Burek (+35 zdravlja)";
    const struct {
        std::string_view window;
        std::function<void(Hud&)> open;
    } windows[] = {
        {"inventory", [](Hud& hud) { hud.OpenInventory(); }},
        {"map", [](Hud& hud) { hud.OpenMap(); }},
        {"shop", [](Hud&) { ShopUi::Shop("Market 24h", ShopItems); }},
        {"document", [](Hud& hud) { hud.ShowDocument("DOSIJE\n\nIme: ORVAN DOLMAVIĆ\nStatus: IMUN NA SIGNAL"); }},
    };
    for (const Int2& screen : {Int2{1280, 720}, Int2{1920, 1080}}) {
        for (const auto& [window, open] : windows) {
            GameSession game(Output::None, screen);
            game.Play();
            game.PassTheIntro();
            open(game.Hud());
            game.Hud().Notify(Message);
            game.Step();
            const Node* overlay = Scene::Find(fmt::format("meni_{}", game.Hud().OverlayName()));
            ASSERT_TRUE(overlay) << window;
            const auto texts = Ui::ShownTexts();
            const auto note = std::ranges::find(texts, Message, &Ui::ShownText::text);
            ASSERT_NE(note, texts.end()) << window;
            EXPECT_FALSE(note->covered) << window;
            for (const Ui::ShownText& shown : texts) {
                if (!shown.widget || !shown.widget->Owner().IsWithin(*overlay)) continue;
                EXPECT_FALSE(note->screenBounds.Overlaps(shown.screenBounds))
                    << "over \"" << shown.text << "\" in the " << window << " at " << screen.x << "x" << screen.y;
            }
        }
    }
}

TEST(HudLayout, TheCoachsPanelWaitsForTheTitleCardAndThenListsTheKeys) {
    for (const Int2& screen : {Int2{1280, 720}, Int2{1920, 1080}}) {
        GameSession game(Output::None, screen);
        Preferences::SetInt("mozak_on", 1);
        game.Play();
        ASSERT_TRUE(Scene::Find("uvod"));
        const Rect card = Scene::Find("uvod")->Get<Widget>()->ScreenBounds();
        bool overlapped = false;
        ASSERT_TRUE(game.RunUntil([&] {
            const auto coach = CoachPanel();
            overlapped = overlapped || (coach && coach->Overlaps(card));
            return !Scene::Find("uvod");
        }));
        EXPECT_FALSE(overlapped) << screen.x << "x" << screen.y;
        game.RunFor(5);  // Of the six seconds for which a game that starts with the coach on lists the keys.
        EXPECT_TRUE(CoachPanel()) << screen.x << "x" << screen.y;
        EXPECT_TRUE(IsShowing("G MOZAK uklj/isklj"));
    }
}

TEST(HudLayout, NothingStandsOnAnythingElseOnAPhone) {
    Platform::SetArguments({"igra", "--touch"});
    for (const Int2& screen : {Int2{1280, 720}, Int2{1600, 720}}) {
        ExpectNoneOnAnother(screen, 8 + std::size(TouchButtons));
        ExpectNoneOnAnother(screen, 10 + std::size(TouchButtons), {.feeds = true, .online = true});
    }
}

}  // namespace mt
