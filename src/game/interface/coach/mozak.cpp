/*
 * Runs the coach while it is switched on: picks the thing to explain, gathers the advice, moves
 * the figure and draws the panel. Choosing and wording happen only every quarter of a second, in
 * Analyze, which leaves the focus, the goal and the advice for the frames between. The figure and
 * the panel use those every frame, the figure with the player's current position. Update must
 * therefore analyze before it animates or draws.
 */
#include "game/interface/coach/mozak.h"

#include <fmt/format.h>

#include "engine/app/preferences.h"
#include "engine/scene/node.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/flow/startup_gate.h"
#include "game/core/interaction/interactable.h"
#include "game/core/settings/controls.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/interface/coach/coach_figure.h"
#include "game/interface/coach/coach_panel.h"
#include "game/interface/hud/hud.h"

namespace mt {
namespace {

constexpr std::string_view OnPreference = "mozak_on";
constexpr float ScanSeconds = 0.25f;
constexpr float KeysAtStartSeconds = 6;
constexpr float KeysAfterSwitchSeconds = 8;

constexpr float NoticeRange = 14;
constexpr float NoticeHeight = 4.5f;  ///< Above or below; it leaves out other floors.
// Shorter than the notice range, so a thing 13.5 m away is already explained in the panel while
// the figure still leads to the goal, or hides if there is none.
constexpr float DemonstrationRange = 13;

bool IsMenuOpen() {
    const Hud* hud = GameController::CurrentHud();
    return (hud && hud->MenuOpen()) || StartupGate::IsShowing();
}

/// The title card of a new game fills the screen and has its own words in the middle, where the panel would be.
bool BehindTitleCard() {
    const Hud* hud = GameController::CurrentHud();
    return hud && hud->IntroShowing();
}

Interactable* NearestUsable(Vec3 from) {
    Interactable* nearest = nullptr;
    float nearestDistance = NoticeRange;
    for (Interactable& candidate : Interactable::All) {
        const Vec3 point = candidate.Point();
        const float distance = FlatDistance(point, from);
        // Starting from the notice range, the bound shrinks to the best distance so far, so of two
        // equally near things the first one stays. Height only rules things out; it doesn't count
        // toward the distance.
        if (distance >= nearestDistance || std::abs(point.y - from.y) > NoticeHeight) continue;
        if (!candidate.CanInteract()) continue;
        nearest = &candidate;
        nearestDistance = distance;
    }
    return nearest;
}

}  // namespace

std::string Mozak::KeyName() {
    const Key key = Settings::Binding("interakcija");
    // The namespace must be spelled out, as the plain name would find this method instead of the
    // function that names a key.
    return Settings::IsMobile() || key == Key::None ? "E" : mt::KeyName(key);
}

std::string Mozak::Info() const {
    return fmt::format("{} | {} | {}", _advice.near.what, _advice.near.how, _advice.goal);
}

bool Mozak::GhostVisible() const {
    return _ghost && _ghost->IsVisible();
}

void Mozak::OnAdded() {
    I = *this;
    On = Preferences::GetInt(OnPreference) == 1;
    if (On) _toast = KeysAtStartSeconds;
}

void Mozak::Update() {
    const PlayerController* player = GameController::Player();
    if (!player) return;
    if (Controls::Pressed("mozak") && !IsMenuOpen()) Switch();
    if (!On) return Kill();

    // The panel waits for the title card, and the list of keys with it, so that the player still gets to read it.
    const bool waiting = BehindTitleCard();
    // An open menu hides the panel too, but doesn't stop this countdown.
    if (!waiting) _toast = std::max(_toast - Clock::RealDelta(), 0.0f);
    _scan -= Clock::RealDelta();
    if (_scan <= 0) Analyze(*player);
    AnimateGhost(player->Position());
    if (!IsMenuOpen() && !waiting) DrawCoachPanel(_advice, _toast > 0);
}

void Mozak::Switch() {
    On = !On;
    Preferences::SetInt(OnPreference, On);
    Preferences::Flush();
    GameState::Say(On ? "MOZAK uključen — objašnjava šta radiš i pokazuje kako. Isključi ga istom tipkom."
                      : "MOZAK isključen.");
    if (On) _toast = KeysAfterSwitchSeconds;
}

void Mozak::Analyze(const PlayerController& player) {
    const Vec3 position = player.Position();
    const std::string key = fmt::format("[{}]", KeyName());
    _scan = ScanSeconds;
    // What the player is aiming at wins, even when something else is nearer.
    _focus = player.target ? player.target.Get() : NearestUsable(position);
    _goal = MapData::ObjectivePosition();
    _advice = {.near = _focus ? Describe(*_focus, key, Distance(position, _focus->Point())) : DescribeNothing(),
               .goal = DescribeGoal(_goal, position),
               .plan = DescribePlan(position),
               .tip = ChooseTip(player, key)};
}

void Mozak::AnimateGhost(Vec3 playerPosition) {
    // Made on first need, and again after Kill has destroyed it.
    if (!_ghost) _ghost = Node::Create("MOZAK").Add<CoachFigure>();
    if (_focus && FlatDistance(_focus->Point(), playerPosition) < DemonstrationRange) {
        _ghost->Demonstrate(*_focus, playerPosition, KeyName());
    } else if (_goal) {
        _ghost->Lead(_goal->pos, playerPosition);
    } else {
        _ghost->Hide();
    }
}

void Mozak::Kill() {
    if (_ghost) _ghost->Owner().Destroy();
    // Makes the first update after switching on analyze at once, so that neither the figure nor
    // the panel starts from advice gathered before the coach was switched off.
    _scan = 0;
}

}  // namespace mt
