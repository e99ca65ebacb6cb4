#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "engine/input/key.h"
#include "support/game_session.h"

namespace mt {

class Enemy;
class Interactable;

/// Plays the game as a person does: it may look at anything, but acts only through the keyboard and the mouse, at the
/// health that the game gives it. It fights whoever attacks it on the way, and goes to meet whoever shoots at it. A
/// strong enemy it first jams with the hacker power and then strikes at double speed; when it is badly hurt it eats
/// what it carries. Dying ends the test.
///
/// An order that cannot be carried out throws, which ends the test with the place and the reason.
class Bot {
public:
    explicit Bot(GameSession& game) : _game(game) {}

    /// From the main menu, past the age gate.
    void StartNewGame();

    /// Along the navigation mesh.
    void WalkTo(Vec3 goal);
    /// For where the mesh does not lead: through a door that was shut when it was baked, or under a low roof.
    void WalkStraightTo(Vec3 goal);
    void Crouch(bool down);
    /// Stands its ground, fighting whoever attacks it, until the condition holds.
    void WaitUntil(const std::function<bool()>& done, std::string_view aim, float patienceSeconds);

    // These find their object by its uid and walk up to it first.

    void Take(std::string_view pickup);
    void Use(std::string_view usePoint);
    void Defeat(std::string_view enemy);
    /// Walks straight up to it, and steps back out of the way of its leaf.
    void Open(std::string_view door);

    /// Gives the answers in turn; the last must end the conversation.
    void Talk(Interactable& person, std::initializer_list<std::string_view> answers);
    void Click(std::string_view text);
    /// Through the pause menu.
    void SaveAndLoad(int slot);
    /// Spends a skill point in the inventory's skills tab.
    void Learn(std::string_view skill);

private:
    using Condition = std::function<bool()>;

    static constexpr float PatienceSeconds = 180;

    Vec3 Position() const { return _game.Player().Position(); }

    void Step();
    void Press(Key key);
    void Hold(Key key, bool down);
    void Face(Vec3 point);
    /// Repeats the action, a frame at a time, until the condition holds.
    void Until(const Condition& done, std::string_view aim, const std::function<void()>& action = {},
               float patienceSeconds = PatienceSeconds);
    void Travel(const Condition& arrived, std::string_view aim, const std::function<Vec3()>& nextPoint);

    Vec3 NextCorner(Vec3 goal) const;
    void RunToward(Vec3 point);
    void Fight(const Enemy& enemy);
    /// True when it has pressed a power's key in this frame.
    bool UsePowers(const Enemy& enemy);
    bool IsHurt() const;
    /// The most filling food it carries, through the inventory, which pauses the world. False when it has none.
    bool Eat();
    void Interact(Interactable& thing);

    GameSession& _game;
    float _clock = 0;
    std::map<std::string, float, std::less<>> _jammedUntil;  ///< By uid.
    Vec3 _lastPosition{};
    int _blockedFrames = 0;
    int _sidestepFrames = 0;
    float _sidestepDegrees = 70;
};

}  // namespace mt
