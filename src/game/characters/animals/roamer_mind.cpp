/*
 * Moves wild animals over open terrain by its height alone, with no navigation agent. On each call
 * Think lets Flee or Wander choose a destination and a wanted speed, eases the speed towards it,
 * advances, and settles the animal on the ground. Flee and Wander share one wait timer, which is
 * how a fright turns into a pause.
 */
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "game/characters/animals/animal.h"
#include "game/characters/animals/animal_mind.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

/// In the wild, animals are warier and quicker than those that live near people.
struct WildHabits {
    float fleeWithin, fleeSpeed, wanderRadius;
};

constexpr WildHabits DeerHabits{.fleeWithin = 16, .fleeSpeed = 8, .wanderRadius = 14};
constexpr WildHabits SmallHabits{.fleeWithin = 9, .fleeSpeed = 6, .wanderRadius = 6};
constexpr float FleesCarsWithin = 18;
constexpr float RunOut = 12;
constexpr float CalmDownSeconds = 1.5f;
constexpr float PauseSeconds = 2;  ///< It stands for the end of every wait.
constexpr float ArrivedWithin = 0.6f;
constexpr float DryMargin = 0.3f;
constexpr float SpeedRate = 4, TurnRate = 6, SettleRate = 10;  ///< A second.

class RoamerMind final : public AnimalMind {
public:
    using AnimalMind::AnimalMind;

    void Think(const PlayerSighting& player, float dt) override {
        // The terrain heights come from the open world, so without one the animal stays as it is.
        if (!OpenWorld::I) return;
        _state.fleeing = player.distance < (player.speeding ? FleesCarsWithin : _habits.fleeWithin);
        const float wantedSpeed = _state.fleeing ? Flee(player) : Wander(dt);
        _state.speed = Lerp(_state.speed, wantedSpeed, SpeedRate * dt);
        // The smallest distance keeps it from stepping about on its goal, and makes Halt work at
        // once even though the speed is still easing down.
        if (_state.speed > 0.05f && DistanceToGo() > 0.1f) Advance(dt);

        const Vec3 here = _animal.Position();
        // The height is eased even when it stands; Advance itself moves only on the flat.
        _animal.Owner().SetPosition(WithY(here, Lerp(here.y, OpenWorld::I->Height(here.x, here.z), SettleRate * dt)));
    }

    void Halt() override { _destination = _animal.Position(); }

private:
    float DistanceToGo() const { return FlatDistance(_animal.Position(), _destination); }

    // These two choose the destination and return the speed to make for it at.

    float Flee(const PlayerSighting& player) {
        // Renewed for as long as it flees. Once the player is far enough away, 1.5 seconds are
        // left, less than the pause, so the animal stands still before it picks a new goal near
        // home.
        _state.wait = CalmDownSeconds;
        _destination = _animal.Position() + player.AwayTo(_animal.Position()) * RunOut;
        return _habits.fleeSpeed;
    }

    float Wander(float dt) {
        _state.wait -= dt;
        if (_state.wait <= 0) {
            _destination = _state.home + FromGround(Random::InDisc() * _habits.wanderRadius);
            _state.speed = 0;
            // With a wait of 7 it may walk for 5 seconds and then stands for the last 2, whether
            // or not it has arrived.
            _state.wait = Random::Range(4, 10);
        }
        return DistanceToGo() > ArrivedWithin && _state.wait > PauseSeconds ? SpeciesOf(_animal.kind).walkSpeed : 0;
    }

    /// At the water's edge it turns back.
    void Advance(float dt) {
        Node& node = _animal.Owner();
        const Vec3 way = Flat(_destination - node.Position());
        const Vec3 next = node.Position() + Normalized(way) * (_state.speed * dt);
        // The ground is tested before the step is taken, so the animal does not enter the water.
        if (OpenWorld::I->Height(next.x, next.z) < OpenWorld::WaterLevel() + DryMargin) {
            // The goal is mirrored through the animal: with 5 metres still to go east, it now has
            // 5 to go west, starting on the next call.
            _destination = node.Position() - way;
        } else {
            node.SetPose(next, Slerp(node.Rotation(), LookRotation(way), TurnRate * dt));
        }
    }

    // These replace the species' own fleeing figures; the walking speed still comes from the
    // species.
    const WildHabits& _habits = _animal.kind == AnimalKind::Jelen ? DeerHabits : SmallHabits;
    Vec3 _destination = _state.home;
};

}  // namespace

std::unique_ptr<AnimalMind> AnimalMind::Roamer(Animal& animal, AnimalState& state) {
    return std::make_unique<RoamerMind>(animal, state);
}

}  // namespace mt
