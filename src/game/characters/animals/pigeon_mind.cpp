/*
 * Drives a pigeon that forages round its home, flies off from the player and is later set down
 * near home again. Think takes the first case that holds: flying, waiting, alarmed, or foraging
 * when visible. The flight ends by starting the wait, so a pigeon that has just come back neither
 * moves nor takes fright until it runs out.
 */
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/animals/animal.h"
#include "game/characters/animals/animal_mind.h"
#include "game/characters/body/open_ground.h"

namespace mt {
namespace {

constexpr float FleesCarsWithin = 12;  ///< Even one that stands still.
constexpr float FlightSeconds = 6, AwaySeconds = 25;
constexpr float Climb = 2;  ///< Metres a second, each second.
constexpr float LandsWithin = 1.5f, StraysWithin = 3;
constexpr float StrutSpeed = 0.28f, StrutTurnSpeed = 60;
constexpr float HighestKerb = 0.4f;
constexpr float Clearance = 0.02f;

class PigeonMind final : public AnimalMind {
public:
    PigeonMind(Animal& animal, AnimalState& state) : AnimalMind(animal, state) { StandAt(state.home); }

    void Think(const PlayerSighting& player, float dt) override {
        // Only a walking step in Forage sets it again, so in the air and at rest the speed stays
        // zero.
        _state.speed = 0;
        if (_state.flying) {
            Fly(dt);
        } else if (_state.wait > 0) {
            _state.wait -= dt;
        } else if (player.distance < (player.driving ? FleesCarsWithin : SpeciesOf(_animal.kind).fleeWithin)) {
            TakeOff(player);
        } else if (_state.visible) {
            Forage(dt);
        }
    }

private:
    /// No navigation mesh carries it, so it feels for the kerbs itself.
    void StandAt(Vec3 place) {
        // The ray starts 0.4 metres above the place and reaches 0.4 below it, enough for a step up
        // or down a kerb. If it meets nothing, the bird stands at the place as given.
        const auto ground = Physics::RayCast(Above(place, HighestKerb), Axis::Down, 2 * HighestKerb);
        _animal.Owner().SetPosition(ground ? Above(ground->point, Clearance) : place);
    }

    void TakeOff(const PlayerSighting& player) {
        const Vec3 away = player.AwayTo(_animal.Position());
        _velocity = away * Random::Range(3, 5);
        // Set after the line above, so the climb does not depend on the direction of escape.
        _velocity.y = Random::Range(2.5f, 4);
        _flyT = 0;
        _state.flying = true;
        _animal.Owner().SetRotation(LookRotation(away));
    }

    void Fly(float dt) {
        _flyT += dt;
        // The climb steepens: from 2.5 metres a second at take-off to 14.5 after six seconds, some
        // 51 metres up.
        _velocity.y += Climb * dt;
        _animal.Owner().Translate(_velocity * dt);
        if (_flyT <= FlightSeconds) return;
        _state.flying = false;
        _state.wait = AwaySeconds;
        StandAt(ScatterAround(_state.home, LandsWithin));
    }

    /// It walks and pecks by turns. Its place shifts the rhythm, so that a flock never moves as one.
    void Forage(float dt) {
        const float time = _state.strutTime += dt;
        const Vec3 here = _animal.Position();
        // The sine is above 0.6 for about three tenths of its cycle, so the bird walks for under 3
        // seconds in every 9.
        const bool walks = std::sin(time * 0.7f + here.z) > 0.6f;
        // The negative half of the sine is cut off, which leaves the head up between pecks.
        _state.peck = walks ? 0 : std::max(0.0f, std::sin(time * 4 + here.x));
        if (!walks) return;

        Node& node = _animal.Owner();
        _state.speed = StrutSpeed;
        StandAt(here + node.Forward() * (StrutSpeed * dt));
        node.Rotate(YawRotation(std::sin(time * 1.3f) * StrutTurnSpeed * dt));
        // This comes after the meandering turn and overrides it, so a bird more than 3 metres out
        // heads straight home.
        if (Distance(here, _state.home) > StraysWithin) node.SetYaw(YawOf(_state.home - here));
    }

    Vec3 _velocity;
    float _flyT = 0;
};

}  // namespace

std::unique_ptr<AnimalMind> AnimalMind::Pigeon(Animal& animal, AnimalState& state) {
    return std::make_unique<PigeonMind>(animal, state);
}

}  // namespace mt
