/*
 * Places an animal in the world, gives it a body and a mind, and runs both in each frame.
 * `OnAdded` makes the body first, then a mind that writes to the same `_state` that the body is
 * shown. `Update` runs down the timers, lets the mind think, and animates the body only if it is
 * to be seen. Petting comes in through `Interact` and changes that state directly.
 */
#include "game/characters/animals/animal.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/activities/jobs/jobs.h"
#include "game/characters/animals/animal_body.h"
#include "game/characters/animals/animal_mind.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr float SpawnsWithin = 6;
constexpr float PetHealth = 8, PetCooldown = 60, PurrSeconds = 4, LingerSeconds = 5;

}  // namespace

Animal* Animal::Spawn(Node& parent, Kind kind, Vec3 position, std::string_view name, float size, Animal* mother,
                      bool free) {
    // A pigeon or a free animal skips the mesh, so `start` can be empty only for the others.
    const auto start = kind == Kind::Golub || free ? position : Navigation::Nearest(position, SpawnsWithin);
    if (!start) return nullptr;
    Node& node = parent.AddChild(fmt::format("{}{}{}", SpeciesOf(kind).name, name.empty() ? "" : "_", name));
    node.SetPose(*start, YawRotation(Random::Range(0, 360)));
    node.SetLocalScale(Vec3{size});
    Animal& animal = node.Add<Animal>(kind, name, size, free);
    animal.mother = mother;
    return &animal;
}

Animal::Animal(Kind species, std::string_view name, float scale, bool roamsFree)
    : kind(species), displayName(name), size(scale), free(roamsFree) {}

// Defined here, where `AnimalMind` and `AnimalBody` are complete types, as their `unique_ptr`s
// need.
Animal::~Animal() = default;

void Animal::OnAdded() {
    _body = AnimalBody::Import(Owner(), kind);
    if (!_body) _body = AnimalBody::Build(Owner(), kind, IsYoung());
    _culling.Collect(Owner());

    _state.home = Position();
    // Golub is tested first, so a free one still gets the pigeon's mind.
    const auto makeMind = kind == Kind::Golub ? AnimalMind::Pigeon : free ? AnimalMind::Roamer : AnimalMind::Walker;
    _mind = makeMind(*this, _state);

    const auto [radius, height] = SpeciesOf(kind).trigger;
    Owner().Add<CapsuleCollider>(radius, height, Vec3{0, height / 2, 0}).isTrigger = true;
}

void Animal::OnEnable() {
    Interactable::OnEnable();
    AllAnimals.Add(*this);
}

void Animal::OnDisable() {
    Interactable::OnDisable();
    AllAnimals.Remove(*this);
}

void Animal::Update() {
    const float dt = Clock::Delta();
    if (dt <= 0) return;
    _petCd -= dt;
    _state.purrT -= dt;
    _state.grazeT -= dt;
    _state.visible = _culling.IsNear(Position(), dt);

    const PlayerSighting player = PlayerSighting::From(Position());
    _mind->Think(player, dt);
    // Worked out after `Think`, which may have changed the `flying` and `wait` that `Away()`
    // reads.
    const bool shown = _state.visible && !Away();
    _culling.SetShown(shown);
    if (shown) _body->Animate(_state, dt, player.distance);
}

bool Animal::Lying() const {
    return _body->IsLying();
}

bool Animal::HasImportedModel() const {
    return _body->IsImported();
}

void Animal::Hold(float seconds) {
    // A golub with `wait` above 0 that is not flying counts as away, so holding it would hide it.
    if (kind == Kind::Golub) return;
    _state.wait = seconds;
    _state.resting = false;
    _mind->Halt();
}

bool Animal::CanInteract() const {
    return (kind == Kind::Macka || kind == Kind::Pas) && !_state.fleeing;
}

std::string Animal::Prompt() const {
    if (kind == Kind::Macka) return fmt::format("Pomazi {} ({})", IsYoung() ? "mače" : "mačku", displayName);
    return fmt::format("{} ({})", _state.following ? "Reci psu da ostane" : "Pomazi psa", displayName);
}

void Animal::Interact(PlayerController& player) {
    if (kind == Kind::Macka) PetCat(player.Position());
    if (kind == Kind::Pas) PetDog();
}

void Animal::PetCat(Vec3 playerPosition) {
    // Told of each petting, even one that the cooldown then turns down.
    Jobs::OnPet(Owner());
    if (_petCd > 0) return GameState::Say(displayName + " se protegla i gleda te. (Pomazi je opet malo kasnije.)");
    _petCd = PetCooldown;
    _state.purrT = PurrSeconds;
    // Capped at the maximum: if that is 100, 95 becomes 100, not 103.
    GameState::Health = std::min(GameState::MaxHealth(), GameState::Health + PetHealth);
    GameState::Say(displayName + " prede… Osjećaš se bolje (+8 zdravlja).");
    Hold(LingerSeconds);
    // Within 0.1 m there is no clear direction to turn to.
    if (FlatDistance(playerPosition, Position()) > 0.1f) Owner().SetYaw(YawOf(playerPosition - Position()));
}

void Animal::PetDog() {
    _state.following = !_state.following;
    _state.resting = false;
    if (_state.following) return GameState::Say(displayName + " maše repom i ide za tobom. Napadat će stražare.");
    // The place where it is told to stay becomes the middle of its wandering.
    _state.home = Position();
    GameState::Say(displayName + " ostaje ovdje.");
}

}  // namespace mt
