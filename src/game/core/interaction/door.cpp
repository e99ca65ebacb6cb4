/*
 * Builds doors and runs their lock and swing. Interact goes through TryUnlock when a shut door is
 * locked, then SetOpen records the new state and starts the Swing routine. The open and unlocked
 * states live as flags in GameState, keyed by uid, so two doors that share a uid share both.
 */
#include "game/core/interaction/door.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/state/game_state.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"

namespace mt {
namespace {

constexpr float OpenDegrees = 100;
constexpr float SwingSeconds = 0.9f;
constexpr int LockpickingXp = 20;

constexpr float LeafThickness = 0.08f;
// Taken off the whole opening: one of 1 by 2 gets a leaf of 0.96 by 1.98.
constexpr Vec2 GapToFrame{0.04f, 0.02f};
constexpr Color Brass{0.6f, 0.55f, 0.4f};
/// In the leaf's stretched space. The handle passes through both faces.
constexpr Vec3 HandlePosition{0.42f, -0.05f, 0};
constexpr Vec3 HandleScale{0.06f, 0.02f, 2.2f};

std::string OpenFlag(std::string_view uid) {
    return fmt::format("vrata_{}", uid);
}

std::string UnlockedFlag(std::string_view uid) {
    return fmt::format("otkljucano_{}", uid);
}

// The leaf's centre lies half an opening from the hinge, so turning the hinge swings the leaf
// about its edge.
void BuildLeaf(Node& hinge, Vec2 opening, Color color) {
    Node& leaf = Primitives::Add(hinge, "krilo", Shape::Cube, Mats::Solid(color, 0.35f, 0.4f), {opening / 2.0f, 0},
                                 {opening - GapToFrame, LeafThickness});
    leaf.Add<BoxCollider>();
    Primitives::Add(leaf, "kvaka", Shape::Cube, Mats::Solid(Brass, 0.7f, 0.9f), HandlePosition, HandleScale);
}

}  // namespace

Door& Door::Create(Node& parent, std::string_view uid, Vec3 position, float width, float height,
                   std::string_view keyItem, bool lockpickable, Color color) {
    Node& node = parent.AddChild(fmt::format("vrata_{}", uid), position);
    auto& door = node.Add<Door>();
    door.uid = uid;
    door.requiredItem = keyItem;
    door.lockpickable = lockpickable;
    // A door left open is built already turned to its open angle, with no swing and no sound.
    door._open = GameState::Flag(OpenFlag(uid));
    door._hinge = node.AddChild("sarka", {-width / 2, 0, 0}, YawRotation(door._open ? OpenDegrees : 0));
    BuildLeaf(*door._hinge, {width, height}, color);
    return door;
}

bool Door::IsLocked() const {
    return (!requiredItem.empty() || lockpickable) && !GameState::Flag(UnlockedFlag(uid));
}

bool Door::HoldsKey() const {
    return GameState::Has(requiredItem);
}

bool Door::CanPickLock() const {
    return lockpickable && GameState::HasSkill("tehnika_1");
}

// Tests in the same order as Interact and TryUnlock, so the prompt names what the next use will
// do. A change to one needs the same change in the others.
std::string Door::Prompt() const {
    if (_open) return "Zatvori vrata";
    if (!IsLocked()) return "Otvori vrata";
    if (HoldsKey()) return "Otključaj vrata";
    if (CanPickLock()) return "Obij bravu (vještina Tehnika)";
    return "Vrata su zaključana";
}

void Door::Interact(PlayerController& player) {
    // The lock matters only when opening. A successful unlock falls through, so one use both
    // unlocks and opens.
    if (!_open && IsLocked() && !TryUnlock()) return;
    if (player.Anim) player.Anim->Use();
    SetOpen(!_open);
}

// Either the key or the skill is enough, and the unlocked flag then keeps IsLocked false for this
// uid. The key is not taken from the player here.
bool Door::TryUnlock() {
    if (!HoldsKey() && !CanPickLock()) {
        GameState::Say(lockedText);
        return false;
    }
    // The key comes first: a player who has both the key and the skill earns no experience.
    if (!HoldsKey()) GameState::AddXp(LockpickingXp, "obijena brava");
    GameState::Flags.insert(UnlockedFlag(uid));
    GameState::Say("Otključano.");
    return true;
}

void Door::SetOpen(bool open) {
    _open = open;
    if (open) {
        GameState::Flags.insert(OpenFlag(uid));
    } else {
        GameState::Flags.erase(OpenFlag(uid));
    }
    Audio::Play3D("vrata", Above(Position(), 1), 0.9f, Random::Range(0.9f, 1.1f));
    // Two swings at once would both write the hinge's rotation, so the old one ends before the new
    // one starts.
    _swing.Stop();
    _swing = Run(Swing(open ? OpenDegrees : 0));
}

// Starts from the hinge's present angle, and takes the full SwingSeconds however short the way
// left is.
Routine Door::Swing(float degrees) {
    const Quat from = _hinge->LocalRotation();
    const Quat to = YawRotation(degrees);
    for (float t = 0; t < 1; t += Clock::Delta() / SwingSeconds) {
        _hinge->SetLocalRotation(Slerp(from, to, SmoothStep(t)));
        co_await NextFrame();
    }
    // The loop ends without drawing t = 1. With frames of 0.45 s it draws t = 0 and 0.5, so an
    // opening leaf would stay at 50 degrees without this line.
    _hinge->SetLocalRotation(to);
}

}  // namespace mt
