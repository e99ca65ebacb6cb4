#include "game/interface/hud/hud.h"

#include <fmt/format.h>

#include <optional>
#include <utility>

#include "engine/input/input.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/flow/startup_gate.h"
#include "game/core/settings/controls.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/chat_panel.h"
#include "game/interface/hud/message_feed.h"
#include "game/interface/hud/objective_panel.h"
#include "game/interface/hud/power_bar.h"
#include "game/interface/hud/speedometer.h"
#include "game/interface/hud/status_panel.h"
#include "game/interface/kit/scrim.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/map/map_view.h"
#include "game/interface/map/minimap.h"
#include "game/multiplayer/net.h"

namespace mt {
namespace {

constexpr int CanvasOrder = 10;
/// Right of the minimap, above the power cells and whatever stands at the bottom left.
constexpr Vec2 NotesOnPhone{190, -124};
constexpr Vec2 NotesOnPhoneSize{330, 165};
/// On a phone the notes keep to their box, for the chat and the coach's panel lie below it.
constexpr MessageFeed::Style NoteStyleOnPhone{
    .fontSize = 18, .mostLines = 6, .seconds = 4, .backed = true, .tallest = NotesOnPhoneSize.y};
/// From the middle of the left edge: between the online line and the level line above, and the chat below.
constexpr Vec2 NotesOnDesktop{24, 95};
constexpr Vec2 NotesOnDesktopSize{480, 210};
/// On the desktop too the notes keep to their box, beside a window as well as without one.
constexpr MessageFeed::Style NoteStyle{
    .fontSize = 18, .mostLines = 6, .seconds = 4, .backed = true, .tallest = NotesOnDesktopSize.y};
/// The interaction prompt, which must stay clear of the chat. On the desktop it spans the middle of the screen just
/// above the power cells, below the chat; on a phone it keeps to the chat's column, between the coach's panel and the
/// touch buttons, below the chat's input.
struct PromptPlace {
    Align align;
    Vec2 offset, size;
};
constexpr PromptPlace PromptOnDesktop{Align::LowerCenter, {0, 98}, {700, 36}};
constexpr PromptPlace PromptOnPhone{Align::LowerLeft, {424, 48}, {340, 40}};
/// Beside a window the notes keep this gap from its frame, and need this much width to be read.
constexpr float NotesGap = 12;
constexpr float LeastNotesWidth = 220;
constexpr float TitleRowInset = 18;     ///< A window's padding, which its title row lies within.
constexpr float LeastTitleWidth = 300;  ///< What the notes leave of a title row for its title.

/// The open window's frame in the canvas units of `area`, from its bottom left; none when no frame is open.
std::optional<Rect> FrameIn(Widget& area, Widget* overlay) {
    const Node* node = overlay ? overlay->Owner().FindDescendant("prozor") : nullptr;
    Widget* frame = node ? node->Get<Widget>() : nullptr;
    if (!frame || !frame->IsShown()) return std::nullopt;
    const Rect screen = frame->ScreenBounds();
    const Vec2 a = area.ToLocal(screen.Min());
    const Vec2 b = area.ToLocal(screen.Max());
    return Rect::Between(glm::min(a, b), glm::max(a, b));
}

/// The keys, on one line along the bottom edge, clear of the minimap: on a narrow canvas in smaller letters.
class KeyHints final : public Scrim {
private:
    static constexpr std::string_view Text =
        "WASD kretanje · Miš kamera · SHIFT sprint · SPACE skok · CTRL čučanj · E interakcija · Lijevi klik napad · "
        "TAB inventar · J misije · M mapa · ESC pauza";
    static constexpr float TextSize = 14;

    void OnAdded() override {
        Scrim::OnAdded();
        Anchor({0, 0}, {1, 0}, {Minimap::DesktopReach, 8}, {-24, 30});
        _label = UiKit::Label(*this, Text, TextSize, UiKit::Muted, Align::LowerLeft);
        _label->Stretch();
    }

    void Update() override {
        const float width = Size().x;
        if (std::exchange(_fittedTo, width) == width) return;
        TextStyle style = _label->Style();
        style.size = UiKit::FittingSize(Text, TextSize, width);
        _label->SetStyle(style);
    }

    Ref<Label> _label;
    float _fittedTo = -1;  ///< The width for which the letters were sized.
};

}  // namespace

Hud& Hud::Create(GameController& game) {
    Canvas& canvas = UiKit::MakeCanvas("HUD", CanvasOrder);
    auto& hud = canvas.Owner().Add<Hud>();
    hud.game = game;
    hud.Build(canvas);
    return hud;
}

void Hud::Build(Widget& canvas) {
    _canvas = canvas;
    _root = UiKit::Full(canvas, "prikaz");
    Minimap::Create(Root());  // First, so that it covers none of the text that shares its corner.
    Root().Add<StatusPanel>("statistike");
    Root().Add<PowerBar>("moci");
    Root().Add<ObjectivePanel>("cilj");
    Root().Add<Speedometer>("brzinomjer");

    _prompt = UiKit::Label(Root(), "", 22, UiKit::TextC, Align::Center).SetOutline(UiKit::Bg, 1);
    const PromptPlace& prompt = Settings::IsMobile() ? PromptOnPhone : PromptOnDesktop;
    _prompt->Pin(prompt.align, prompt.offset, prompt.size);

    // Messages answer what the player does in a window too, so they stand over every overlay.
    _messages = UiKit::Full(canvas, "poruke");
    _notes = _messages->Add<MessageFeed>("obavijesti", Settings::IsMobile() ? NoteStyleOnPhone : NoteStyle);
    PlaceNotes();

    _chat = Root().Add<ChatPanel>("online");
    _chat->onInputClosed = [this] {
        if (!_overlay) TakeInput(false);
    };
    if (!Settings::IsMobile()) Root().Add<KeyHints>("tipke");

    Listen(GameState::Notify, [this](const std::string& text) { Notify(text); });
    Listen(GameState::QuestsChanged, [this] {
        if (_overlayName == "journal") OpenJournal();
    });
}

void Hud::Update() {
    ReadMenuControls();
    PlaceNotes();
}

void Hud::PlaceNotes() {
    const std::optional<Rect> frame = FrameIn(*_messages, _overlay.Get());
    const Vec2 area = _messages->Size();
    const float besideWidth = frame ? frame->x - NotesOnDesktop.x - NotesGap : 0;
    const bool onTitleRow = frame && besideWidth < LeastNotesWidth;
    if (!frame) {
        Settings::IsMobile() ? _notes->Pin(Align::UpperLeft, NotesOnPhone, NotesOnPhoneSize)
                             : _notes->Pin(Align::MiddleLeft, NotesOnDesktop, NotesOnDesktopSize);
    } else if (!onTitleRow) {
        _notes->Pin(Align::MiddleLeft, NotesOnDesktop,
                    {std::min(besideWidth, NotesOnDesktopSize.x), NotesOnDesktopSize.y});
    } else {
        const Vec2 corner{frame->Max().x - area.x - TitleRowInset, frame->Max().y - area.y - TitleRowInset};
        const float width = std::min(NotesOnDesktopSize.x, frame->width - LeastTitleWidth);
        _notes->Pin(Align::UpperRight, corner, {width, NotesOnDesktopSize.y});
    }
    _notes->SetStack({.spacing = 4, .align = onTitleRow ? Align::UpperRight : Align::UpperLeft});
    // A title row holds one line: the newest.
    const int lines = _notes->Owner().ChildCount();
    for (int i = 0; i < lines; ++i) {
        if (Widget* line = _notes->Owner().Child(i).Get<Widget>()) line->Show(!onTitleRow || i + 1 == lines);
    }
    _notes->GiveWay();  // Lines that a narrower box wraps anew may no longer fit.
}

void Hud::ReadMenuControls() {
    if (_chat->IsTyping() || _overlayName == "dialog" || StartupGate::IsShowing()) return;
    if (Net::Active && Controls::Pressed("chat")) {
        OpenChat();
    } else if (Controls::Pressed("pauza")) {
        _overlay ? Close() : Toggle("pause");
    } else if (Controls::Pressed("inventar")) {
        Toggle("inventory");
    } else if (Controls::Pressed("misije")) {
        Toggle("journal");
    } else if (Controls::Pressed("mapa")) {
        Toggle("map");
    }
}

Widget& Hud::OpenOverlay(std::string_view name, std::string_view nodeName) {
    std::string newName(name);  // It may be a view of the name that is about to be cleared.
    Close(false);
    _overlayName = std::move(newName);
    _overlay = UiKit::Full(*_canvas, nodeName);
    _messages->BringToFront();
    return *_overlay;
}

Widget& Hud::OpenWindow(std::string_view name, Vec2 size, std::string_view title, bool scroll) {
    Widget& overlay = OpenOverlay(name, fmt::format("meni_{}", name));
    PauseWorld(true);
    Widget& content = UiKit::Window(overlay, size, title, scroll);
    PlaceNotes();  // Now, and not at the next update, for what is read before then.
    return content;
}

void Hud::Close(bool resume) {
    if (_overlayName == "settings") {
        // Here and not in the panel's own button, so that leaving with a key loses no change either.
        Settings::Save();
        game->ApplyQuality();
    }
    if (_overlay) _overlay->Remove();
    _overlay = nullptr;
    _overlayName.clear();
    if (resume) PauseWorld(false);
}

void Hud::AddCloseButton(Widget& parent, std::string_view caption, float width) {
    const auto close = [this] { Close(); };
    UiKit::Btn(parent, caption, close, width);
}

void Hud::Toggle(std::string_view name) {
    if (_overlayName == name) return Close();
    if (_overlayName == "dialog" || _overlayName == "death" || StartupGate::IsShowing()) return;
    if (name == "inventory") OpenInventory();
    if (name == "journal") OpenJournal();
    if (name == "map") OpenMap();
    if (name == "pause") OpenPause();
}

void Hud::OpenMap() {
    Widget& content = OpenWindow("map", {1240, 700}, "MAPA");
    content.Add<MapView>("mapa").Prefer({1200, 560});
    AddCloseButton(content, "Zatvori (M)", 220);
}

bool Hud::MenuOpen() const {
    return _overlay || _chat->IsTyping();
}

void Hud::PauseWorld(bool paused) {
    if (StartupGate::IsShowing()) return;
    Clock::SetTimeScale(paused && !Net::Active ? 0 : 1);
    TakeInput(paused);
}

void Hud::TakeInput(bool taken) {
    if (player) player->menuOpen = taken;
    if (taken) {
        Cursor::Free();
    } else if (!Settings::IsMobile() && player && !player->controlsLocked) {
        Cursor::Lock();
    }
}

void Hud::SetPrompt(std::string_view text) {
    const bool namesKey = !text.empty() && !Settings::IsMobile();
    _prompt->SetText(fmt::format("{}{}", namesKey ? "[E] " : "", text));
}

void Hud::Notify(std::string_view text) {
    if (!text.empty()) _notes->AddLine(text, UiKit::TextC);
}

void Hud::AddChat(std::string_view from, std::string_view text) {
    _chat->AddLine(from, text);
}

void Hud::OpenChat() {
    if (!Net::Active || _overlay) return;
    _chat->BeginTyping();
    TakeInput(true);
}

}  // namespace mt
