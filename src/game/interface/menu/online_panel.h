#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace mt {

class Label;
class TextField;
class Widget;
struct SavedServer;

/// The main menu's way online: the saved servers with their status, hosting, and joining by address.
class OnlinePanel final : public Component {
public:
    /// Fills a window's content. `onHosting` is called once a game is hosted; a join ends in one of `Net`'s events.
    static void Fill(Widget& content, std::function<void()> onHosting);

private:
    void AddIdentity(Widget& content);
    void AddServers(Widget& content);
    void AddHosting(Widget& content, std::function<void()> onHosting);
    void AddDirectJoin(Widget& content);

    void RefreshServerRows();
    void AddServerRow(const SavedServer& server);
    Routine QueryRow(std::string address, Ref<Label> status);
    void ShowAddForm();

    void DoJoin(const std::string& address);
    void Remember() const;
    void ShowStatus(std::string_view text);

    Ref<TextField> _name;
    Ref<TextField> _password;
    Ref<Label> _status;
    Ref<Widget> _rows;
};

}  // namespace mt
