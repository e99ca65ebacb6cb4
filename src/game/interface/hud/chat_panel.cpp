#include "game/interface/hud/chat_panel.h"

#include <fmt/format.h>

#include <span>

#include "engine/base/text.h"
#include "engine/ui/text_block.h"
#include "game/core/settings/settings.h"
#include "game/interface/hud/message_feed.h"
#include "game/interface/kit/ui_kit.h"
#include "game/multiplayer/net.h"

namespace mt {
namespace {

constexpr Color OnlineColor{0.6f, 0.9f, 1};
constexpr Color SpeechColor{0.85f, 0.95f, 1};
constexpr float LogHeight = 160;
constexpr MessageFeed::Style LogStyle{.fontSize = 17, .mostLines = 7, .seconds = 12, .tallest = LogHeight};

/// Where the chat stands: beside the minimap, which is at the bottom left on the desktop and at the top left on a
/// phone. There the coach's panel takes the bottom left up to 412 units from the edge, and the touch buttons begin
/// some 360 units to its right. On the desktop the interaction prompt lies across the middle of the screen below the
/// chat, and on a phone below it in the same column (see the HUD), so that neither is ever drawn on the other.
/// The online line has a box of two lines: on the desktop between the status panel's, which ends 118 units below the
/// top, and the notes, which begin at 160; on a phone below the minimap.
struct Place {
    Vec2 online, log, input;
    float onlineWidth, width;
};
constexpr Place OnDesktop{
    .online = {24, -119}, .log = {246, 186}, .input = {246, 140}, .onlineWidth = 520, .width = 520};
constexpr Place OnPhone{.online = {24, -305}, .log = {424, 144}, .input = {424, 96}, .onlineWidth = 340, .width = 340};

/// Who is playing takes no more lines than its box holds, however many play.
constexpr int OnlineLines = 2;
constexpr float OnlineHeight = 40;

/// With the first `shown` names, and a count of the rest.
std::string OnlineLine(const std::vector<std::string>& names, size_t shown) {
    std::string list = Text::Join(std::span(names).first(shown), ", ");
    if (shown < names.size()) list += fmt::format("{}… +{}", shown > 0 ? ", " : "", names.size() - shown);
    return fmt::format("ONLINE ({}) · {} igrača: {}{}", Net::IsHost ? "domaćin" : "gost", names.size(), list,
                       Settings::IsMobile() ? "" : "  · T = chat");
}

/// As many names as the line holds in `OnlineLines` at that width and style; whatever the names, the count of players
/// and of those left out stays whole.
std::string OnlineLine(const TextStyle& style, float width) {
    if (!Net::Active) return "";
    std::vector<std::string> names;
    names.reserve(Net::Players.size());
    for (const auto& [id, name] : Net::Players) names.push_back(name);

    TextBlock block;
    block.SetStyle(style);
    const auto fits = [&](size_t shown) {
        block.SetText(OnlineLine(names, shown));
        return block.HeightAt(width) < (OnlineLines + 0.5f) * style.size * Font::LineHeight;
    };
    if (fits(names.size())) return OnlineLine(names, names.size());
    size_t shown = 0;
    while (shown + 1 < names.size() && fits(shown + 1)) ++shown;
    return OnlineLine(names, shown);
}

}  // namespace

void ChatPanel::OnAdded() {
    Widget::OnAdded();
    Stretch();
    const Place& place = Settings::IsMobile() ? OnPhone : OnDesktop;
    _online = UiKit::Label(*this, "", 15, OnlineColor);
    // It grows for what it holds, so that anything it would draw beyond its box shows in the layout.
    _online->Pin(Align::UpperLeft, place.online, {place.onlineWidth, OnlineHeight}).SetGrow(Grow::ToPreferred);

    _log = Add<MessageFeed>("chat", LogStyle);
    _log->SetStack({.spacing = 2, .align = Align::LowerLeft})
        .Pin(Align::LowerLeft, place.log, {place.width, LogHeight});

    _input = UiKit::MakeInput(*this, "", "Poruka… (Enter šalje, Esc zatvara)", place.width);
    _input->SetCharacterLimit(Wire::LongestChat).Pin(Align::LowerLeft, place.input, {place.width, 40}).Show(false);
    _input->onEndEdit = [this](const std::string& text) { SendChat(text); };

    Listen(Net::ChatReceived, [this](const std::string& from, const std::string& text) { AddLine(from, text); });
    Listen(Net::PlayersChanged, [this] { RefreshOnline(); });
    RefreshOnline();
}

void ChatPanel::RefreshOnline() {
    const Place& place = Settings::IsMobile() ? OnPhone : OnDesktop;
    _online->SetText(OnlineLine(_online->Style(), place.onlineWidth));
}

void ChatPanel::AddLine(std::string_view from, std::string_view text) {
    const std::string line = from.empty() ? fmt::format("» {}", text) : fmt::format("{}: {}", from, text);
    _log->AddLine(line, from.empty() ? UiKit::Muted : SpeechColor);
}

void ChatPanel::BeginTyping() {
    _input->SetText("").Show().Focus();
}

bool ChatPanel::IsTyping() const {
    return _input->IsShown();
}

void ChatPanel::SendChat(const std::string& text) {
    if (!Text::IsBlank(text)) Net::SendChat(text);
    _input->Show(false);
    onInputClosed();
}

}  // namespace mt
