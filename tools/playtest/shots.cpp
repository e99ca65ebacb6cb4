/*
 * Takes the pictures from the shot list and saves each as a PNG. One Photographer, with one game
 * inside, serves them all: menu shots open the menu afresh each time, while game shots share a
 * game that the first of them starts. Each shot sets the scene, clicks, lets the game run and then
 * saves, and a failed save does not stop the rest.
 */
#include <set>

#include "engine/base/log.h"
#include "engine/base/tasks.h"
#include "engine/graphics/texture.h"
#include "engine/input/input_feed.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/core/flow/scenes.h"
#include "game/interface/menu/menu_backdrop.h"
#include "game/playtest/diagnostics.h"
#include "rig.h"
#include "shot_list.h"

namespace mt {
namespace {

constexpr float IntroSeconds = 9;
constexpr float SettleSeconds = 4;  ///< For the camera to ease to a pose.
constexpr float MenuYardSeconds = 10;

class Photographer {
public:
    Photographer(int seed, Int2 size, std::filesystem::path folder)
        : _rig(seed, Output::OffScreen, size), _folder(std::move(folder)) {}

    bool Take(const MenuShot& shot) {
        _rig.OpenMenu();
        _rig.RunUntil(MenuBackdrop::InView, MenuYardSeconds);
        Click(shot.button);
        // Click finds only text that is on screen, so the panel gets half a second to appear
        // before its tab is looked for.
        _rig.RunFor(0.5f);
        Click(shot.tab);
        _rig.RunFor(0.5f);
        return Save(shot.name);
    }

    bool Take(const GameShot& shot) {
        // True after the menu shots, so the new game and its intro are normally paid for once.
        if (Scene::CurrentName() != GameScene) {
            _rig.NewGame();
            _rig.RunFor(IntroSeconds);
        }
        ClearTheSet();
        shot.setUp();
        Click(shot.button);
        _rig.RunFor(SettleSeconds);
        // Waits for background work, but for 30 seconds at most; then the picture is taken anyway.
        _rig.RunUntil([] { return !Tasks::Busy(); }, 30);
        return Save(shot.name);
    }

private:
    // Clicks the first shown text that equals this one. If there is none, nothing happens and the
    // shot goes on.
    void Click(std::string_view text) {
        for (const Ui::ShownText& shown : Ui::ShownTexts()) {
            if (text.empty() || shown.text != text) continue;
            InputFeed::MoveMouseTo(shown.screenBounds.Center());
            InputFeed::SetButton(MouseButton::Left, true);
            // Press and release get a frame each, so that the game sees both. The frames may
            // change what is shown, so the loop must not go on afterwards.
            _rig.Step();
            InputFeed::SetButton(MouseButton::Left, false);
            _rig.Step();
            InputFeed::MoveMouseTo({});  // Or it would light up a button in every later picture.
            return;
        }
    }

    bool Save(std::string_view name) {
        const std::filesystem::path file = _folder / fmt::format("{}.png", name);
        // The pictures that come in a band a frame are whole first.
        Bitmap picture = _rig.App().Capture();
        // Each capture draws another frame, which brings in more of the pictures. Without graphics
        // the first capture is kept.
        while (Application::Graphics() && Application::Graphics()->Stats().picturesComingIn > 0) {
            picture = _rig.App().Capture();
        }
        const std::string error = picture.SavePng(file);
        error.empty() ? Log::Info("{}", file.string()) : Log::Error("Cannot write {}: {}", file.string(), error);
        return error.empty();
    }

    Rig _rig;
    std::filesystem::path _folder;
};

}  // namespace

int TakeShots(int seed, Int2 size, const std::filesystem::path& folder, const std::vector<std::string>& names) {
    Photographer photographer(seed, size, folder);
    if (Application::IsQuitting()) return 1;
    std::set<std::string, std::less<>> unknown(names.begin(), names.end());
    bool allSaved = true;
    const auto takeIfWanted = [&](const auto& shot) {
        // Erasing tells whether the name was asked for and strikes it off. Given \"Hala\" and
        // \"Xyz\", \"Hala\" is taken, \"Xyz\" is left over, and the exit code is 1.
        if (names.empty() || unknown.erase(std::string(shot.name))) allSaved &= photographer.Take(shot);
    };
    std::ranges::for_each(MenuShots(), takeIfWanted);
    std::ranges::for_each(GameShots(), takeIfWanted);
    Diagnostics::Dijagnoza();
    Diagnostics::DijagnozaTeren();

    for (const std::string& name : unknown) Log::Error("There is no shot named {}", name);
    return allSaved && unknown.empty() ? 0 : 1;
}

}  // namespace mt
