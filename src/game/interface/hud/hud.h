#pragma once

// The game scene's interface: readouts that are always there, and over them at most one overlay, which is either a
// window or a dialogue. Opening an overlay replaces the one before it. A window pauses the world when playing
// offline; a dialogue never does.
//
// To make a window, fill what `OpenWindow` returns with `UiKit` widgets and give it a button that calls `Close`. To
// refresh it, open it again.

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/core/state/dialog.h"

namespace mt {

class ChatPanel;
class GameController;
class Label;
class MessageFeed;
class PlayerController;
class Widget;

enum class InventoryTab { Items, Skills, Character };

class Hud : public Component {
public:
    static Hud& Create(GameController& game);

    /// Covers the screen, beneath every window and the messages. Whatever else belongs on the HUD goes here.
    Widget& Root() const { return *_root; }

    // Windows

    /// Returns the column to fill; with `scroll`, a scrolling list.
    Widget& OpenWindow(std::string_view name, Vec2 size, std::string_view title, bool scroll = false);
    /// Closes whatever is open. Without `resume` the world stays as it is, for the overlay that follows.
    void Close(bool resume = true);
    /// A button that closes the window and resumes the world.
    void AddCloseButton(Widget& parent, std::string_view caption = "Zatvori", float width = 200);
    /// Opens or closes "inventory", "journal", "map" or "pause", unless a dialogue or the death window is in the way.
    void Toggle(std::string_view name);
    /// Whether a window, a dialogue or the chat input has the player's attention.
    bool MenuOpen() const;
    /// The id of what is open: a window's name, "settings" or "dialog". Empty for nothing.
    const std::string& OverlayName() const { return _overlayName; }

    void OpenInventory(InventoryTab tab = InventoryTab::Items);
    void OpenJournal();
    void OpenMap();
    void OpenPause();
    void OpenSlots(bool saving);
    void ShowDeath();
    void ShowDocument(std::string_view text);
    /// A black title card that fades by itself. It is no window: the game runs on behind it, and notes show on it.
    void ShowIntro();
    /// Until the title card has faded away.
    bool IntroShowing() const { return static_cast<bool>(_intro); }

    // Dialogues

    void StartDialog(std::string_view speaker, Dialog nodes, std::string_view start = "start",
                     std::function<void()> onEnd = {});
    /// An id that names no node, such as the empty one, ends the dialogue.
    void ShowNode(std::string_view speaker, std::string_view id);

    // Readouts

    /// What the interaction action would do; empty hides it.
    void SetPrompt(std::string_view text);
    void Notify(std::string_view text);
    /// An empty sender marks a line from the game itself. Neither text is read as markup.
    void AddChat(std::string_view from, std::string_view text);
    /// Shows the chat input, when online and nothing else is open.
    void OpenChat();

    Ref<GameController> game;
    Ref<PlayerController> player;  ///< Empty until the player has spawned.

private:
    void Build(Widget& canvas);
    void Update() override;
    void ReadMenuControls();
    /// Keeps the notes off an open window's content: beside it where there is room, else on its title row.
    void PlaceNotes();

    /// Replaces whatever is open with an empty widget that covers the screen.
    Widget& OpenOverlay(std::string_view name, std::string_view nodeName);
    void OpenSettings();
    void EndDialog();
    void PauseWorld(bool paused);
    /// Hands the cursor and the player's controls to the interface, or back to the game.
    void TakeInput(bool taken);

    Ref<Widget> _canvas;
    Ref<Widget> _root;
    Ref<Label> _prompt;
    Ref<Widget> _intro;
    Ref<Widget> _messages;  ///< Above the overlay.
    Ref<MessageFeed> _notes;
    Ref<ChatPanel> _chat;

    Ref<Widget> _overlay;
    std::string _overlayName;
    Dialog _dialog;
    std::function<void()> _dialogEnd;
};

}  // namespace mt
