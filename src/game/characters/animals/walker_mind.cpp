/*
 * Steers animals that walk on the navigation mesh, leaving the movement itself to an agent added
 * to the animal's node. Think escorts the player if the animal follows him, flees if it is
 * threatened, and wanders otherwise. These methods only set the agent's speed and destination, and
 * share the wait timer and the resting flag. The speed reported to the rest of the animal is the
 * agent's real velocity, not the one asked for.
 */
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/node.h"
#include "game/characters/animals/animal.h"
#include "game/characters/animals/animal_mind.h"
#include "game/characters/body/open_ground.h"
#include "game/characters/enemies/enemy.h"

namespace mt {
namespace {

constexpr float FleesCarsWithin = 10;
constexpr float CalmDownSeconds = 2;
constexpr float ArrivedWithin = 0.4f;
constexpr float StraysFromMother = 2.2f;
constexpr float ShortestIdle = 2.5f;  ///< With less time to spare it neither lies down nor grazes.
// The gap between them lets a lying animal be nudged a little without getting up.
constexpr float StandingSpeed = 0.1f, RousingSpeed = 0.2f;

constexpr float HeelsWithin = 2.5f, HeelDistance = 1.6f;
constexpr float ChargesWithin = 9, GuardsPlayerWithin = 12, ChargeSpeed = 5.5f;
constexpr float BiteReach = 1.2f, BiteSeconds = 1.1f, BiteDamage = 7;

class WalkerMind final : public AnimalMind {
public:
    WalkerMind(Animal& animal, AnimalState& state)
        : AnimalMind(animal, state), _species(SpeciesOf(animal.kind)), _agent(animal.Owner().Add<NavAgent>()) {
        _agent->radius = _species.agent.radius;
        _agent->height = _species.agent.height;
        _agent->speed = _species.walkSpeed;
        _agent->turnSpeed = 360;
        _agent->stoppingDistance = 0.3f;
        _agent->avoidancePriority = 70;
    }

    void Think(const PlayerSighting& player, float dt) override {
        // Counted down before the early return, so the bite recovers even while the animal is off
        // the mesh.
        _biteCd -= dt;
        _state.speed = 0;
        if (!_agent->IsOnMesh()) return;
        _state.speed = Length(_agent->Velocity());
        if (_state.following && player.Exists()) {
            Escort(player);
        } else if (IsThreatened(player)) {
            Flee(player);
        } else {
            Wander(dt);
        }
        if (_state.speed > RousingSpeed) _state.resting = false;
    }

    void Halt() override { _agent->ClearPath(); }

private:
    bool IsThreatened(const PlayerSighting& player) const {
        // A speeding player alarms any kind. Otherwise the species decides: a cat bolts within 2.2
        // metres only from a runner, a shy deer within 14 even from a walker, and a dog, whose
        // distance is zero, from neither.
        if (player.speeding && player.distance < FleesCarsWithin) return true;
        return player.distance < _species.fleeWithin && (player.running || _species.shy);
    }

    /// Sets off, if there is ground to walk on that near to the place.
    void HeadFor(Vec3 place, float within, float speed) {
        _state.resting = false;
        _agent->speed = speed;
        if (const auto ground = Navigation::Nearest(place, within)) _agent->SetDestination(*ground);
    }

    void Flee(const PlayerSighting& player) {
        _state.fleeing = true;
        // Shorter than the least idle time, so an animal that has just fled neither lies down nor
        // grazes before it moves on.
        _state.wait = CalmDownSeconds;
        const Vec3 here = _animal.Position();
        HeadFor(here + player.AwayTo(here) * _species.runOut, 5, _species.fleeSpeed);
    }

    void Wander(float dt) {
        _state.fleeing = false;
        // The wait runs on during the walk. If it is used up on the way, the animal sets off again
        // as soon as it arrives.
        _state.wait -= dt;
        if (_agent->RemainingDistance() >= ArrivedWithin) return;
        if (_state.wait <= 0) {
            // The young keep to where their mother is now; an animal without one keeps to its
            // home.
            const Animal* mother = _animal.mother.Get();
            HeadFor(mother ? ScatterAround(mother->Position(), StraysFromMother)
                           : ScatterAround(_state.home, _species.wanderRadius),
                    3, _species.walkSpeed);
            _state.wait = Random::Range(3, 9);
        } else if (_state.wait > ShortestIdle && !_state.resting && _state.speed < StandingSpeed) {
            Idle();
        }
    }

    void Idle() {
        // One draw serves both chances, and it is made on each idle call, so the odds in a second
        // grow with the frame rate: at 60 frames a cat's 0.012 comes to about 0.7 a second.
        const float whim = Random::Value();
        if (whim < _species.lieChance) {
            _state.resting = true;
            // Lengthens the wait, because the next walk is what ends the rest.
            _state.wait = Random::Range(10, 22);
        }
        if (whim < _species.grazeChance && _state.grazeT <= 0) _state.grazeT = Random::Range(3, 7);
    }

    void Escort(const PlayerSighting& player) {
        _state.resting = false;
        // The enemy must be near the player as well as near the animal, so it does not chase one
        // that is no danger to him.
        const auto threatens = [&](const Enemy& enemy) {
            return Distance(enemy.Position(), player.position) < GuardsPlayerWithin;
        };
        if (Enemy* enemy = Enemy::Nearest(_animal.Position(), ChargesWithin, threatens)) return Charge(*enemy);
        // The farther behind, the faster: 3 metres away it makes 3.6 metres a second, and from
        // about 5.4 metres on it keeps to 6.5.
        _agent->speed = Clamp(player.distance * 1.2f, 1.5f, 6.5f);
        if (player.distance <= HeelsWithin) return Halt();
        // Aims at a point 1.6 metres short of the player on the animal's own side. The check above
        // guarantees a distance to take the direction from.
        _agent->SetDestination(player.position - Normalized(player.position - _animal.Position()) * HeelDistance);
    }

    void Charge(Enemy& enemy) {
        _agent->speed = ChargeSpeed;
        // Set anew on each call, since the enemy moves.
        _agent->SetDestination(enemy.Position());
        // It runs on between bites; one lands only when the last is 1.1 seconds old and the enemy
        // is within reach.
        if (_biteCd > 0 || Distance(enemy.Position(), _animal.Position()) >= BiteReach) return;
        _biteCd = BiteSeconds;
        enemy.TakeDamage(BiteDamage, _animal.Position());
    }

    const Species& _species;
    Ref<NavAgent> _agent;
    float _biteCd = 0;
};

}  // namespace

std::unique_ptr<AnimalMind> AnimalMind::Walker(Animal& animal, AnimalState& state) {
    return std::make_unique<WalkerMind>(animal, state);
}

}  // namespace mt
