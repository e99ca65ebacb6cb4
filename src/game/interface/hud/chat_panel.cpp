#include "game/interface/hud/chat_panel.h"

#include <fmt/format.h>

#include "engine/base/text.h"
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
struct Place {
    Vec2 online, log, input;
    float onlineWidth, width;
};
constexpr Place OnDesktop{
    .online = {24, -125}, .log = {246, 186}, .input = {246, 140}, .onlineWidth = 520, .width = 520};
constexpr Place OnPhone{.online = {24, -305}, .log = {424, 144}, .input = {424, 96}, .onlineWidth = 340, .width = 340};

std::string OnlineLine() {
    if (!Net::Active) return "";
    std::vector<std::string> names;
    names.reserve(Net::Players.size());
    for (const auto& [id, name] : Net::Players) names.push_back(name);
    return fmt::format("ONLINE ({}) · {} igrača: {}{}", Net::IsHost ? "domaćin" : "gost", names.size(),
                       Text::Join(names, ", "), Settings::IsMobile() ? "" : "  · T = chat");
}

}  // namespace

void ChatPanel::OnAdded() {
    Widget::OnAdded();
    Stretch();
    const Place& place = Settings::IsMobile() ? OnPhone : OnDesktop;
    _online = UiKit::Label(*this, "", 15, OnlineColor);
    _online->Pin(Align::UpperLeft, place.online, {place.onlineWidth, 30});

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
    _online->SetText(OnlineLine());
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
