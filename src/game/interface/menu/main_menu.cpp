/*
 * Sets up the main menu and leads from it into the game scene. Each way in prepares GameState
 * first, with a new game or a saved slot, and then loads GameScene. Playing online takes a detour:
 * the menu listens for Net::ConnectionOk, and StartOnline runs when that is raised. A dedicated
 * server leaves Start early, so the backdrop, the buttons and the panel do not exist there.
 */
#include "game/interface/menu/main_menu.h"

#include <fmt/format.h>

#include "engine/app/application.h"
#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/audio.h"
#include "game/core/flow/boot.h"
#include "game/core/flow/scenes.h"
#include "game/core/state/game_state.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/menu/menu_backdrop.h"
#include "game/interface/menu/shader_rehearsal.h"
#include "game/multiplayer/dedicated_server.h"
#include "game/multiplayer/net.h"

namespace mt {
namespace {

constexpr Vec2 ColumnSize{460, 680};

/// Darkens the backdrop behind the buttons, fading out toward the right.
void AddShade(Widget& canvas) {
    Image& shade = canvas.Add<Image>("prelaz", Color{0, 0, 0, 0.88f}, UiKit::Gradient(1, 0));
    // The shade covers more than half of the canvas, and would otherwise catch the pointer meant
    // for what lies beneath it.
    shade.takesPointer = false;
    shade.Anchor({0, 0}, {0.55f, 1});
}

void AddVersion(Widget& canvas) {
    const std::string text =
        fmt::format("v{} · Velmor · {}", Platform::Version(), Platform::IsMobile() ? "Android" : "PC");
    UiKit::Label(canvas, text, 14, UiKit::Muted, Align::LowerRight).Pin(Align::LowerRight, {-16, 10}, {400, 24});
}

}  // namespace

void MainMenu::Start() {
    Boot::EnsureInit();
    // The first test spares a server that is already running a second start when this scene is
    // loaded again. Either way no interface, music or listener is set up.
    if (DedicatedServer::Running || DedicatedServer::TryStartFromCommandLine()) return;

    // Time scale and cursor are set here so that the menu does not depend on how an earlier scene
    // left them.
    Clock::SetTimeScale(1);
    Cursor::Free();
    _backdrop = MenuBackdrop::Create();
    // Skipped when the application runs without graphics.
    if (Application::Graphics()) ShaderRehearsal::Create(Owner(), *_backdrop);
    BuildUi();
    Audio::Music("muzika_meni");
    Listen(Net::ConnectionOk, StartOnline);
}

void MainMenu::BuildUi() {
    // Children are added from back to front: the shade first, the panels last, over everything
    // else.
    Canvas& canvas = UiKit::MakeCanvas("Meni", 10);
    AddShade(canvas);
    Widget& column = UiKit::VBox(canvas, 4, 0, "lijevo").Pin(Align::UpperLeft, {60, -20}, ColumnSize).ShrinkToFit(20);
    Logo(column);
    _menu = UiKit::VBox(column, 5, 0, "dugmad");
    MainButtons();
    AddVersion(canvas);
    _panel = UiKit::Full(canvas, "paneli");
}

void MainMenu::Logo(Widget& parent) {
    const auto line = [&](std::string_view text, float size, Color color) -> Label& {
        // The preferred width is that of the whole column, so that centring puts the lines of the
        // logo under one another.
        Label& label = UiKit::Label(parent, text, size, color, Align::Center);
        label.PreferWidth(ColumnSize.x);
        return label;
    };
    line("▼", 26, UiKit::Red);
    for (const char* word : {"MORVENA", "TRUSA"}) line(word, 60, UiKit::Red).SetBold().SetOutline({0.15f, 0, 0}, 3);
    line("— S E L T A V I N A —", 22, {0.85f, 0.8f, 0.75f});
}

void MainMenu::MainButtons() {
    const int latest = GameState::LatestSlot();
    // LatestSlot gives a negative number when there is no save. The buttons that need one are then
    // still made, but are not available.
    const bool saved = latest >= 0;
    const struct {
        const char* caption;
        std::function<void()> action;
        bool available = true;
    } buttons[] = {
        {"NOVA IGRA", NewGame},
        {"IGRAJ ONLINE", [this] { Online(); }},
        {"NASTAVI IGRU", [this, latest] { Load(latest); }, saved},
        {"UČITAJ POZICIJU", [this] { Slots(); }},
        {"MOJ LIK", [this] { MyCharacter(); }},
        {"INVENTAR", [this] { Summary(true); }, saved},
        {"MISIJE", [this] { Summary(false); }, saved},
        {"POSTAVKE", [this] { OpenSettings(); }},
        {"ZASLUGE", [this] { Credits(); }},
        {"IZLAZ", [] { Application::Quit(); }},
    };
    for (const auto& [caption, action, available] : buttons)
        UiKit::Btn(*_menu, caption, action, 320, 38).SetAvailable(available);
}

void MainMenu::NewGame() {
    // Ends any network session before the state is reset, so that the new game does not begin
    // inside a shared world.
    Net::Leave();
    GameState::NewGame();
    Scene::Load(GameScene);
}

void MainMenu::Load(int slot) {
    const SlotInfo info = GameState::ReadSlot(slot);
    // `data` is dereferenced below, so a slot that could not be read has to stop here. An empty
    // error text means that the slot holds nothing, and gets a message of its own.
    if (!info.ok) return Message("Greška pri učitavanju", info.error.empty() ? "Pozicija je prazna." : info.error);
    GameState::Apply(*info.data);
    Scene::Load(GameScene);
}

void MainMenu::StartOnline() {
    const SlotInfo latest = LatestSave();
    // Without a readable save the player joins with a new game, and gets no message about it.
    latest.ok ? GameState::Apply(*latest.data) : GameState::NewGame();
    Scene::Load(GameScene);
}

SlotInfo MainMenu::LatestSave() {
    const int slot = GameState::LatestSlot();
    // A negative slot must not reach ReadSlot. StartOnline looks at `ok` in the empty result
    // before it touches the data.
    return slot < 0 ? SlotInfo{} : GameState::ReadSlot(slot);
}

}  // namespace mt
