#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/ui/widget.h"

namespace mt {

class Label;
struct InputAction;

/// The settings window of both the main menu and the pause window. Most changes take effect at once, and its back
/// button saves them all.
class SettingsPanel final : public Widget {
public:
    /// Covers the parent.
    static SettingsPanel& Open(Widget& parent, std::function<void()> onClose);

    /// Of a display's modes, those worth offering: the few largest, of 720 lines or more.
    static std::vector<Int2> OfferedResolutions(std::span<const Int2> modes);

    std::function<void()> onClose;  ///< Runs after the back button has saved, before the window goes.

private:
    void Build();
    /// Builds the same tab again, scrolled as it was.
    void Refresh();
    void Close();

    void Graphics();
    void Resolutions();
    void Sound();
    void ControlsTab();
    void KeyRow(const InputAction& action);

    /// A row of buttons, one for each value, with a mark on the current one.
    template <class T, size_t Count>
    void Choices(std::string_view label, const std::pair<T, const char*> (&options)[Count], T current,
                 std::function<void(T)> choose, float width);

    /// While an action waits for its key the window has the focus, so the game never sees that key.
    void OnKeystroke(const Keystroke& stroke) override;

    std::string _rebind;  ///< The action that waits for a new key, if any.
    Ref<Label> _warning;
    Ref<Widget> _list;
    size_t _tab = 0;
};

}  // namespace mt
