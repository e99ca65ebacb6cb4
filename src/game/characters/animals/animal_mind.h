#pragma once

#include <memory>

#include "game/characters/animals/animal_state.h"

namespace mt {

class Animal;

/// What an animal knows of the player in this frame. Without one, he is infinitely far away.
struct PlayerSighting {
    Vec3 position;
    float distance = Infinity;
    bool running = false;
    bool driving = false;
    bool speeding = false;  ///< Driving at more than a crawl.

    static PlayerSighting From(Vec3 observer);

    bool Exists() const { return distance < Infinity; }
    /// The level direction from him to that place; zero when he stands on it.
    Vec3 AwayTo(Vec3 place) const { return Normalized(Flat(place - position)); }
};

/// Decides what an animal does and moves its node. The animal owns it, and the state that it writes.
class AnimalMind {
public:
    /// Walks the navigation mesh: wanders, rests, grazes, flees, and follows and guards the player.
    static std::unique_ptr<AnimalMind> Walker(Animal& animal, AnimalState& state);
    /// Wanders and flees over the open world's terrain, where there is no navigation mesh.
    static std::unique_ptr<AnimalMind> Roamer(Animal& animal, AnimalState& state);
    /// Pecks about its spot, flies off when the player comes, and is back a while later.
    static std::unique_ptr<AnimalMind> Pigeon(Animal& animal, AnimalState& state);

    AnimalMind(Animal& animal, AnimalState& state) : _animal(animal), _state(state) {}
    virtual ~AnimalMind() = default;

    virtual void Think(const PlayerSighting& player, float dt) = 0;
    /// Gives up the walk that it is on.
    virtual void Halt() {}

protected:
    Animal& _animal;
    AnimalState& _state;
};

}  // namespace mt
