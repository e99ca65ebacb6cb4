/*
 * Carries out a test's orders by feeding keys and mouse moves to the game and stepping it frame by
 * frame. Most orders come down to Until, which repeats an action and a Step until a condition
 * holds or patience runs out; Travel builds walking on it, and Interact builds on Travel. Travel
 * and WaitUntil let Fight take over the frame whenever AttackerAt names somebody. Keys and buttons
 * stay down between frames, so whoever ends an action has to release them. The clock that Step
 * advances tells how long a jam still lasts.
 */
#include "end_to_end/bot.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/input/input_feed.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/button.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/powers/powers.h"
#include "game/core/flow/age_gate.h"
#include "game/core/flow/scenes.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/interaction/usable.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/core/state/skill_db.h"
#include "support/find_by_uid.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

constexpr float ArrivalDistance = 0.4f;
// A corner of the path that is closer than this counts as reached.
constexpr float CornerDistance = 0.25f;
constexpr float StrikingDistance = 1.6f;
constexpr float ThreatDistance = 2.5f;
constexpr float ShooterDistance = 24;
/// Less than the player's reach, so that he uses nothing from the far side of a wall.
constexpr float ArmsLength = 1.6f;

/// Anyone with more health than this it first jams with the hacker power, then strikes at double speed.
constexpr float StrongAbove = 150;
constexpr float JamSeconds = 4;
constexpr float JamDistance = 6;
// The bot looks this far for the one whom the jam would hit, but presses the key only within
// JamDistance.
constexpr float HackRange = 16;
/// Below this share of its health it eats in a fight, and below the other before a fight that it seeks.
constexpr float HurtBelow = 0.4f;
constexpr float ReadyBelow = 0.6f;

// In metres a second: a frame that covers less ground than this speed would counts as blocked.
constexpr float BlockedBelowSpeed = 0.5f;
constexpr int FramesBeforeSidestep = 25;
constexpr int SidestepFrames = 20;

// Throws where the lookup gives null, so callers can use the result at once. The reference is good
// only while the object stays in the scene.
template <class T>
T& Expect(std::string_view uid) {
    T* found = FindByUid<T>(uid);
    if (!found) throw std::runtime_error(fmt::format("there is no \"{}\" in the scene", uid));
    return *found;
}

// Gives null when there is nobody to fight. An enemy that is not fighting is left alone, however
// near he is.
const Enemy* AttackerAt(Vec3 position) {
    const Enemy* nearest = Enemy::Nearest(position, ThreatDistance);
    if (nearest && nearest->IsFighting()) return nearest;
    // A shooter is met wherever he stands, since he would not come closer.
    return Enemy::Nearest(position, ShooterDistance,
                          [](const Enemy& enemy) { return enemy.shotInterval > 0 && enemy.IsFighting(); });
}

}  // namespace

void Bot::WalkTo(Vec3 goal) {
    Travel([&] { return FlatDistance(Position(), goal) < ArrivalDistance; },
           fmt::format("walk to ({}, {})", goal.x, goal.z), [&] { return NextCorner(goal); });
}

void Bot::WalkStraightTo(Vec3 goal) {
    Travel([&] { return FlatDistance(Position(), goal) < ArrivalDistance; },
           fmt::format("walk straight to ({}, {})", goal.x, goal.z), [&] { return goal; });
}

// The key stays down through later orders until Crouch(false). The step lets the game see the
// change.
void Bot::Crouch(bool down) {
    Hold(Key::LeftCtrl, down);
    Step();
}

// The condition does not count while an attacker is about, so the wait ends only after the fight
// does. W is released in quiet frames because Fight may have left it down from running.
void Bot::WaitUntil(const std::function<bool()>& done, std::string_view aim, float patienceSeconds) {
    Until([&] { return done() && !AttackerAt(Position()); }, aim,
          [&] {
              if (const Enemy* attacker = AttackerAt(Position())) return Fight(*attacker);
              Hold(Key::W, false);
          },
          patienceSeconds);
}

void Bot::Take(std::string_view pickup) {
    Interact(Expect<Pickup>(pickup));
    // Looked up by uid in each frame, since the reference that Expect gave must not be used once
    // the pickup is gone.
    Until([&] { return !FindByUid<Pickup>(pickup); }, fmt::format("pick up {}", pickup));
}

void Bot::Use(std::string_view usePoint) {
    Interact(Expect<Usable>(usePoint));
}

void Bot::Open(std::string_view door) {
    Door& found = Expect<Door>(door);
    // Taken before the approach, so that walking back here brings the bot clear of the leaf.
    const Vec3 start = Position();
    // The mesh's nearest point may be on the door's far side.
    Travel([&] { return _game.Player().target == &found; }, fmt::format("reach {}", door),
           [&] { return found.Point(); });
    Press(Key::E);
    WalkStraightTo(start);
    Until([&] { return found.IsOpenFully(); }, fmt::format("open {}", door));
}

void Bot::Defeat(std::string_view enemy) {
    // Each Expect below comes after this check, because it throws for an enemy who is no longer in
    // the scene. Until also asks it before every call of Fight.
    const auto defeated = [&] { return GameState::Flag(fmt::format("porazen_{}", enemy)); };
    // Before a fight that it seeks, it eats if it is hurt, and waits for its powers against a strong enemy.
    if (!defeated() && GameState::Health < ReadyBelow * GameState::MaxHealth()) Eat();
    if (!defeated() && Expect<Enemy>(enemy).hp > StrongAbove) {
        const Powers& powers = *_game.Player().powers;
        // The enemy may come over and be beaten during the wait, so his defeat ends it as well as
        // full energy does.
        WaitUntil([&] { return defeated() || powers.energy >= powers.maxEnergy; }, "gather energy", PatienceSeconds);
    }
    // He may have come for the bot already.
    Until(defeated, fmt::format("defeat {}", enemy), [&] { Fight(Expect<Enemy>(enemy)); });
}

void Bot::Talk(Interactable& person, std::initializer_list<std::string_view> answers) {
    Interact(person);
    for (const std::string_view answer : answers) Click(answer);
    // The player stays locked while a conversation runs. If the answers do not lead to its end,
    // this runs out of patience and throws.
    Until([&] { return !_game.Player().Locked(); }, "end the conversation");
}

void Bot::Click(std::string_view text) {
    if (const auto shown = IsShowing(text); !shown) throw std::runtime_error(shown.message());
    ClickText(_game, text);
    // This steps the session directly and not through Bot::Step, so frames spent on clicks do not
    // count towards the jam's time.
    _game.Step();
}

void Bot::SaveAndLoad(int slot) {
    // This reference turns false when the old player is destroyed, which is how the bot knows that
    // the loaded game has replaced the running one.
    const Ref<PlayerController> before = _game.Player();
    const std::string row = fmt::format("Pozicija {} —", slot);
    Press(Key::Escape);
    Click("SAČUVAJ IGRU");
    Click(row);
    Click("Nazad");
    Click("UČITAJ POZICIJU");
    Click(row);
    Until([&] { return !before; }, "load the game");
    Step();
}

void Bot::Step() {
    _game.Step();
    _clock += TestApp::FrameSeconds;
    // The menu has no GameController and no player to ask, hence the check before it.
    if (GameController::I && _game.Player().dead)
        throw std::runtime_error(fmt::format("died at ({}, {})", Position().x, Position().z));
}

void Bot::Press(Key key) {
    InputFeed::Tap(key);
    Step();
}

void Bot::Hold(Key key, bool down) {
    // Only a change is sent, so callers may ask for the same state in every frame without
    // repeating the key press.
    if (down != Keyboard::Held(key)) down ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
}

void Bot::Face(Vec3 point) {
    // The game multiplies mouse movement by the sensitivity, so the angle is divided by it here:
    // at a sensitivity of 0.5, a turn of 30 degrees takes a move of 60.
    const float degrees = DeltaAngle(_game.Player().Yaw(), YawOf(point - Position()));
    InputFeed::MoveMouseBy({degrees / Settings::Sensitivity, 0});
}

void Bot::Until(const Condition& done, std::string_view aim, const std::function<void()>& action,
                float patienceSeconds) {
    // The condition is checked before the first action, so an order that is already fulfilled
    // takes no frame. Patience is counted in game time, not in real time, and does not depend on
    // the machine's speed.
    for (float seconds = 0; !done(); seconds += TestApp::FrameSeconds) {
        if (seconds > patienceSeconds) {
            const Vec3 at = Position();
            throw std::runtime_error(fmt::format("could not {}; stopped at ({}, {}, {})", aim, at.x, at.y, at.z));
        }
        if (action) action();
        Step();
    }
    // The action may have left these down. Without the release the bot would run or strike on into
    // the next order.
    Hold(Key::W, false);
    InputFeed::SetButton(MouseButton::Left, false);
}

void Bot::Travel(const Condition& arrived, std::string_view aim, const std::function<Vec3()>& nextPoint) {
    // He slides on a little when the key is let go, which can be enough to bring another prompt up.
    const auto isAtRest = [&] { return LengthSquared(Flat(_game.Player().velocity)) == 0; };
    // All three must hold in the same frame. If a fight draws the bot away from the goal, arrived
    // turns false again and the walk resumes.
    Until([&] { return arrived() && isAtRest() && !AttackerAt(Position()); }, aim,
          [&] {
              if (const Enemy* attacker = AttackerAt(Position())) return Fight(*attacker);
              arrived() ? Hold(Key::W, false) : RunToward(nextPoint());
          });
}

Vec3 Bot::NextCorner(Vec3 goal) const {
    // The path is found anew in each frame, so a swerve or a fight on the way needs no repair of
    // an old one.
    const NavPath path = Navigation::FindPath(Position(), goal);
    // Corner 0 is where the path starts, so the search begins after it. With no path, or with
    // every corner close by, the bot heads straight for the goal.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        if (FlatDistance(path.corners[i], Position()) > CornerDistance) return path.corners[i];
    }
    return goal;
}

void Bot::RunToward(Vec3 point) {
    // The mesh knows nothing of passers-by or of a door's open leaf, so it tries each way round in turn.
    const bool blocked = FlatDistance(Position(), _lastPosition) < BlockedBelowSpeed * TestApp::FrameSeconds;
    _lastPosition = Position();
    _blockedFrames = blocked ? _blockedFrames + 1 : 0;
    // It takes 26 blocked frames in a row to start a sidestep. The sign flips before use, so the
    // first swerve is by -70 degrees, the next by 70, and so on.
    if (_blockedFrames > FramesBeforeSidestep) {
        _blockedFrames = 0;
        _sidestepFrames = SidestepFrames;
        _sidestepDegrees = -_sidestepDegrees;
    }
    // A count of 20 gives 20 swerving frames. After that it runs on below zero, which means
    // straight ahead until the next sidestep sets it again.
    const float swerve = _sidestepFrames-- > 0 ? _sidestepDegrees : 0;
    Face(Position() + YawRotation(swerve) * (point - Position()));
    Hold(Key::W, true);
}

// Does one thing a frame, in order of urgency: eat, use a power, close in, strike. The caller
// repeats it; nothing here waits for the enemy to fall.
void Bot::Fight(const Enemy& enemy) {
    if (IsHurt() && Eat()) return;
    if (UsePowers(enemy)) return;
    if (Distance(Position(), enemy.Position()) > StrikingDistance) return RunToward(NextCorner(enemy.Position()));
    Hold(Key::W, false);
    Face(enemy.Position());
    // The button changes state in each frame, so every second frame brings a new press. Holding it
    // down would give only one.
    InputFeed::SetButton(MouseButton::Left, !Mouse::Held(MouseButton::Left));
}

bool Bot::UsePowers(const Enemy& enemy) {
    const Powers& powers = *_game.Player().powers;
    const auto isJammed = [&](const Enemy& someone) {
        const auto found = _jammedUntil.find(someone.uid);
        return found != _jammedUntil.end() && _clock < found->second;
    };
    // The jam goes to whoever is nearest, so it waits until that is a strong one who is after it.
    const Enemy* target = Enemy::Nearest(Position(), HackRange);
    // The one who would be jammed need not be the enemy being fought, but he must be strong and
    // either that enemy or fighting too. Somebody weak who stands nearer makes the jam wait.
    if (target && target->hp > StrongAbove && (target == &enemy || target->IsFighting()) && !isJammed(*target) &&
        Distance(Position(), target->Position()) < JamDistance && powers.Ready("haker")) {
        _jammedUntil[target->uid] = _clock + JamSeconds;
        Press(Key::Digit1);
        return true;
    }
    // Speed is used only on a strong enemy who is jammed and already within reach, so none of it
    // goes into running up to him.
    if (enemy.hp > StrongAbove && isJammed(enemy) && Distance(Position(), enemy.Position()) < StrikingDistance &&
        !powers.speedActive && powers.Ready("brzina")) {
        Press(Key::Digit2);
        return true;
    }
    return false;
}

bool Bot::IsHurt() const {
    // Of 100 health, the bot eats in a fight below 40, while Defeat has it eat below 60 before
    // one.
    return GameState::Health < HurtBelow * GameState::MaxHealth();
}

bool Bot::Eat() {
    const ItemDef* best = nullptr;
    for (const auto& [id, count] : GameState::Inventory) {
        const ItemDef* item = ItemDB::Find(id);
        // Of foods that heal equally, the first one found is kept.
        if (count > 0 && item && item->usable && item->heal > 0 && (!best || item->heal > best->heal)) best = item;
    }
    if (!best) return false;
    // The inventory takes several frames to open and use, and these would otherwise stay held
    // through all of them.
    Hold(Key::W, false);
    InputFeed::SetButton(MouseButton::Left, false);
    Press(Key::Tab);
    // Its "Koristi" is the first button in the item's row.
    const Widget* name = FindText(fmt::format("{}  x", best->name));
    if (!name) throw std::runtime_error(fmt::format("the inventory does not show {}", best->name));
    const float before = GameState::Health;
    // Two levels up from the name is the row that holds both the text and its buttons.
    Button* use = name->Parent()->Parent()->Owner().GetInChildren<Button>();
    mt::Click(_game, *use);
    // Catches a click that had no effect. It relies on callers eating only when health is below
    // its maximum, since a full bar could not rise.
    if (GameState::Health <= before) throw std::runtime_error(fmt::format("eating {} did not help", best->name));
    Click("Zatvori (TAB)");
    return true;
}

void Bot::StartNewGame() {
    Scene::Load(MenuScene);
    _game.Step(2);
    Click("NOVA IGRA");
    // It asks only once.
    if (!AgeGate::IsConfirmed()) {
        Until([] { return IsShowing("IMAM 18+"); }, "reach the age gate");
        Click("IMAM 18+");
    }
    Until([&] { return !_game.Player().Locked(); }, "take the controls");
}

void Bot::Learn(std::string_view skill) {
    Press(Key::Tab);
    Click("Vještine");
    Click(SkillDB::Get(skill)->name);
    // The clicks alone prove nothing: without a skill point to spend, they could go through and
    // teach nothing.
    if (!GameState::HasSkill(skill)) throw std::runtime_error(fmt::format("could not learn {}", skill));
    Click("Zatvori (TAB)");
}

void Bot::Interact(Interactable& thing) {
    const auto isNear = [&] { return FlatDistance(Position(), thing.Point()) < ArmsLength; };
    // Being near is not enough: the game must also have picked this very thing as its target, or E
    // would go to another. Once near, the bot heads for the thing's own point instead of a path
    // corner, which turns it to face the thing.
    Travel([&] { return isNear() && _game.Player().target == &thing; }, fmt::format("reach \"{}\"", thing.Prompt()),
           [&] { return isNear() ? thing.Point() : NextCorner(thing.Point()); });
    Press(Key::E);
}

}  // namespace mt
