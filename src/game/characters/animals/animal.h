#pragma once

// Every cat, dog, pigeon, deer and rabbit is an `Animal`. In each frame its `AnimalMind` decides and moves it, writing
// an `AnimalState`, and its `AnimalBody` shows that state. Far from the camera the body is hidden and rests, while the
// mind goes on. Petting a cat heals the player; petting a dog makes it follow and guard him.

#include <memory>
#include <string>

#include "game/characters/animals/animal_state.h"
#include "game/characters/animals/species.h"
#include "game/characters/body/distance_culling.h"
#include "game/core/interaction/interactable.h"

namespace mt {

class AnimalBody;
class AnimalMind;

class Animal : public Interactable {
public:
    using Kind = AnimalKind;

    static inline Registry<Animal> AllAnimals;

    /// Pigeons and `free` animals, which roam the open world's terrain, start at that place in the world. The rest
    /// start on the navigation mesh nearest to it, and are not made (null) when there is none within 6 m.
    static Animal* Spawn(Node& parent, Kind kind, Vec3 position, std::string_view name = {}, float size = 1,
                         Animal* mother = nullptr, bool free = false);
    /// Pigeons, scattered around a point on the ground.
    static void SpawnFlock(Node& parent, Vec3 center, int count);
    /// The animals that live in the hub. Its navigation mesh must be baked.
    static void PopulateWorld(Node& parent);

    Animal(Kind species, std::string_view name, float scale, bool roamsFree);
    ~Animal() override;

    const Kind kind;
    const std::string displayName;
    const float size;
    const bool free;
    Ref<Animal> mother;  ///< It stays near her for as long as she exists.

    bool IsYoung() const { return size < 0.8f; }
    bool Following() const { return _state.following; }
    bool Fleeing() const { return _state.fleeing; }
    bool Flying() const { return _state.flying; }
    /// A pigeon that has flown off, and is hidden until it comes back.
    bool Away() const { return kind == Kind::Golub && !_state.flying && _state.wait > 0; }
    bool Lying() const;
    bool HasImportedModel() const;

    /// It stays where it is for that long, unless it is scared. Pigeons take no notice.
    void Hold(float seconds);

    bool CanInteract() const override;
    std::string Prompt() const override;
    Vec3 Point() const override { return Above(Position(), 0.3f * size); }
    void Interact(PlayerController& player) override;

private:
    void OnAdded() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PetCat(Vec3 playerPosition);
    void PetDog();

    AnimalState _state;
    std::unique_ptr<AnimalMind> _mind;
    std::unique_ptr<AnimalBody> _body;
    DistanceCulling _culling{{.range = 85, .rangeOnMobile = 55, .shortestInterval = 0.4f, .longestInterval = 0.6f}};
    float _petCd = 0;
};

}  // namespace mt
