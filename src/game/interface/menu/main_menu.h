#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace mt {

class MenuBackdrop;
class Widget;
struct SlotInfo;

/// The root of the menu scene: a logo and a column of buttons over the backdrop, and to their right one panel at a
/// time. When the command line asks for a dedicated server, it starts that and builds nothing.
class MainMenu final : public Component {
private:
    void Start() override;

    void BuildUi();
    static void Logo(Widget& parent);
    void MainButtons();

    static void NewGame();
    void Load(int slot);
    /// Hosts and guests alike enter the shared world with their own latest save.
    static void StartOnline();
    static SlotInfo LatestSave();

    // The panels, in menu_panels.cpp

    /// Replaces the open panel with an empty window, and returns its content.
    Widget& Panel(Vec2 size, std::string_view title, bool scroll = false);
    void ClosePanel();
    void AddCloseButton(Widget& content, std::string_view caption = "Nazad");
    void Message(std::string_view title, std::string_view text);
    void Online();
    void Slots();
    void MyCharacter();
    void Summary(bool inventory);
    void OpenSettings();
    void Credits();

    Ref<MenuBackdrop> _backdrop;
    Ref<Widget> _menu;
    Ref<Widget> _panel;
};

}  // namespace mt
