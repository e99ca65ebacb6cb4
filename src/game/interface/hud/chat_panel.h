#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/widget.h"

namespace mt {

class Label;
class MessageFeed;
class TextField;

/// The online part of the HUD: who is playing, what was said, and the line being typed. Offline it shows nothing.
/// Names and chat come from strangers, so they are never read as markup.
class ChatPanel final : public Widget {
public:
    /// After the line was sent or abandoned.
    std::function<void()> onInputClosed;

    void AddLine(std::string_view from, std::string_view text);
    void BeginTyping();
    bool IsTyping() const;

private:
    void OnAdded() override;

    void RefreshOnline();
    void SendChat(const std::string& text);

    Ref<Label> _online;
    Ref<MessageFeed> _log;
    Ref<TextField> _input;
};

}  // namespace mt
