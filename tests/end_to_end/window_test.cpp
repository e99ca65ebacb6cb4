#include <sys/syscall.h>

#include <csignal>
#include <thread>

#include "end_to_end/desktop.h"
#include "engine/base/text.h"
#include "engine/ui/ui.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/multiplayer/server_list.h"
#include "support/game_session.h"
#include "support/peer.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

constexpr std::string_view WorldIsBuilt = "[MT] Otvoreni svijet";
constexpr Vec3 WakingPlace{-3, 0, 31};

/// Where the buttons lie, learnt by laying out the same screens here, without a window.
class ButtonPlaces {
public:
    ButtonPlaces() {
        GameSession twin(Output::None, Desktop::Size);
        Scene::Load(MenuScene);
        Note(twin);
        ClickText(twin, "IGRAJ ONLINE");
        Note(twin);
        twin.Launch();
        Note(twin);
        twin.Hud().OpenPause();
        Note(twin);
        twin.Hud().OpenSlots(true);
        Note(twin);
    }

    Vec2 operator[](const std::string& caption) const { return _places.at(caption); }

private:
    void Note(TestApp& twin) {
        twin.Step(3);
        for (const Ui::ShownText& shown : Ui::ShownTexts()) _places.emplace(shown.text, shown.screenBounds.Center());
    }

    std::map<std::string, Vec2> _places;
};

/// Only the best quality has the film grain by which a `Desktop` counts frames. The rest makes up for its cost.
void StoreTestSettings() {
    Settings::Quality = 2;
    Settings::Shadows = false;
    Settings::RenderScale = 0.5f;
    Settings::FpsLimit = 30;
    Settings::Save();
}

/// The real executable on a desktop, showing its menu.
class RunningGame : public Process {
public:
    explicit RunningGame(const Desktop& desktop) : Process({Built("MorvenaTrusa")}, desktop.Environment()) {
        desktop.AwaitFrames();
    }
};

/// Whether the process's main thread has waited for its display all along a tenth of a second, where a frame that is
/// drawn only asks it what happened.
bool IsHeldByItsDisplay(pid_t process) {
    for (int look = 0; look < 10; ++look) {
        const std::string call = Files::Read(fmt::format("/proc/{}/task/{}/syscall", process, process)).value_or("");
        if (Text::ParseInt(Text::Split(call, ' ').front()) != SYS_poll) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

/// Returns where the slot says that the player is, and leaves the pause window open.
Vec3 PauseAndSave(const Desktop& desktop, const ButtonPlaces& buttons, int slot) {
    desktop.Press("Escape");
    desktop.Click(buttons["SAČUVAJ IGRU"]);
    desktop.Click(buttons[fmt::format("Pozicija {} — prazno", slot)]);
    desktop.Press("Escape");
    desktop.Press("Escape");
    const SlotInfo saved = GameState::ReadSlot(slot);
    EXPECT_TRUE(saved.ok);
    if (saved.ok) GameState::Apply(*saved.data);
    return GameState::SavedPosition;
}

}  // namespace

TEST(RealGame, APlayerStartsWalksSavesQuitsAndContinuesFromThatPlace) {
    const ButtonPlaces buttons;
    StoreTestSettings();
    const Desktop desktop;

    RunningGame first(desktop);
    desktop.Click(buttons["NOVA IGRA"]);
    ASSERT_TRUE(first.AwaitOutput(WorldIsBuilt)) << first.Output();
    desktop.AwaitFrames();
    desktop.Click(buttons["IMAM 18+"]);
    desktop.Hold("w", 40);
    desktop.AwaitFrames(10);
    const Vec3 reached = PauseAndSave(desktop, buttons, 2);
    EXPECT_LT(reached.z, WakingPlace.z - 1);
    desktop.ClickToQuit(buttons["IZLAZ IZ IGRE"]);
    ASSERT_EQ(first.Wait(), 0) << first.Output();

    RunningGame second(desktop);
    desktop.Click(buttons["NASTAVI IGRU"]);
    ASSERT_TRUE(second.AwaitOutput(WorldIsBuilt)) << second.Output();
    desktop.AwaitFrames();
    EXPECT_LT(Distance(PauseAndSave(desktop, buttons, 3), reached), 0.2f);
    second.Signal(SIGINT);
    EXPECT_EQ(second.Wait(), 0);
}

TEST(RealGame, ASignalEndsTheGameWhateverHoldsItsMainThread) {
    StoreTestSettings();
    const Desktop desktop;
    RunningGame game(desktop);
    desktop.Freeze();
    // As a loader may hold it, or the decoding of a picture that it waits for.
    ASSERT_TRUE(Eventually([&] { return IsHeldByItsDisplay(game.Id()); })) << game.Output();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

TEST(RealGame, TwoPlayersMeetOnAServerWhereOneWalksAndChats) {
    const int port = FreePort();
    ServerList::Add("Proba", fmt::format("127.0.0.1:{}", port));
    const ButtonPlaces buttons;
    StoreTestSettings();
    AgeGate::Confirm();
    const Process server({Built("MorvenaTrusa"), "-server", "-port", std::to_string(port)});
    ASSERT_TRUE(server.AwaitOutput("radi na UDP portu"));

    const Desktop here, there;
    const RunningGame walker(here), watcher(there);
    for (const auto& [desktop, game] : {std::pair(&here, &walker), std::pair(&there, &watcher)}) {
        desktop->Click(buttons["IGRAJ ONLINE"]);
        desktop->Click(buttons["PRIDRUŽI SE"]);
        ASSERT_TRUE(game->AwaitOutput(WorldIsBuilt)) << server.Output();
    }
    here.Hold("w", 40);
    here.Press("t");
    here.Type("zdravo");
    here.Press("Return");
    EXPECT_TRUE(server.AwaitOutput("[SERVER] chat Zirko: zdravo"));

    Peer observer(port);
    observer.Send("HELLO|2|Ana");
    const auto state = Wire::ParsePlayerState(Wire::Split(observer.Await("STATE|2|")));
    ASSERT_TRUE(state);
    EXPECT_LT(state->position.z, WakingPlace.z);
    EXPECT_NE(observer.Await("STATE|3|"), "");
}

}  // namespace mt
