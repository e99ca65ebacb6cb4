/*
 * Fills the world with animals from fixed tables of homes. PopulateWorld passes each home through
 * Outdoors before anything spawns there, and kittens, fawns and flocks are then placed round the
 * corrected spot. A mother is spawned before her young, because they are handed a pointer to her.
 */
#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "game/characters/animals/animal.h"
#include "game/characters/body/open_ground.h"

namespace mt {
namespace {

// A pet has room for two kittens; a name left out is empty, and no kitten is spawned for it.
struct Pet {
    AnimalKind kind;
    std::string_view name;
    Vec3 home;
    std::string_view kittens[2];
};

constexpr Pet Pets[] = {
    {AnimalKind::Macka, "Mici", {-8, 0, 4}, {"Mrvica", "Pahulja"}},
    {AnimalKind::Macka, "Garo", {12, 0, -10}},
    {AnimalKind::Macka, "Maza", {-20, 0, -14}, {"Bubica", "Zvrk"}},
    {AnimalKind::Macka, "Tigrić", {4, 0, 14}},
    {AnimalKind::Macka, "Luna", {-12, 0, -95}, {"Kiki", "Lola"}},
    {AnimalKind::Macka, "Šapica", {20, 0, -130}},
    {AnimalKind::Macka, "Đilda", {-40, 0, -60}},
    {AnimalKind::Macka, "Cica", {40, 0, -150}},
    {AnimalKind::Pas, "Žućo", {16, 0, 8}},
    {AnimalKind::Pas, "Garov", {-4, 0, -70}},
    {AnimalKind::Pas, "Bobi", {30, 0, -110}},
    {AnimalKind::Pas, "Šarko", {70, 0, 10}},
};
constexpr Vec3 Flocks[] = {{2, 0, -2}, {-3, 0, -100}, {10, 0, -140}, {-18, 0, 10}};
constexpr Vec3 Deer[] = {{-100, 0, 0}, {-80, 0, 50}, {-120, 0, -30}, {-90, 0, 30}, {-110, 0, 60}};
constexpr Vec3 Rabbits[] = {{-95, 0, 10}, {-70, 0, 40}, {-115, 0, -10}, {-85, 0, -20}, {-22, 0, 16}, {20, 0, 16}};

// Four flocks of seven make 28 pigeons.
constexpr int FlockSize = 7;
constexpr float FlockReach = 2;
constexpr float KittenSize = 0.55f, FawnSize = 0.6f;
constexpr float FawnChance = 0.6f;
// About 1.8 metres from the mother, which is within the home margin, as the reaches of kittens and
// flocks are. Enlarging any of them past the margin could put an animal under a roof.
constexpr Vec3 FawnOffset{1.5f, 0, 1};
constexpr float KittenReach = 1;
/// Of open sky round a home, so that the young and the whole flock are out of doors too.
constexpr float HomeMargin = 3;

void SpawnPet(Node& parent, const Pet& pet) {
    const Vec3 home = Outdoors(pet.home, HomeMargin);
    Animal* mother = Animal::Spawn(parent, pet.kind, home, pet.name);
    // If the mother could not be spawned, her kittens are left out as well.
    for (const std::string_view name : pet.kittens) {
        if (mother && !name.empty())
            Animal::Spawn(parent, pet.kind, ScatterAround(home, KittenReach), name, KittenSize, mother);
    }
}

void SpawnDeer(Node& parent, Vec3 home) {
    Animal* mother = Animal::Spawn(parent, AnimalKind::Jelen, home);
    // The mother is tested first, so a failed spawn neither draws a chance nor is dereferenced.
    // Five deer bring three fawns on average.
    if (mother && Random::Chance(FawnChance))
        Animal::Spawn(parent, mother->kind, home + FawnOffset, {}, FawnSize, mother);
}

}  // namespace

// The centre is used as it is, so the caller has to pick one out of doors. A count of zero spawns
// nothing.
void Animal::SpawnFlock(Node& parent, Vec3 center, int count) {
    for (int i = 0; i < count; ++i) Spawn(parent, Kind::Golub, ScatterAround(center, FlockReach));
}

// Each call adds a new node with a whole population under it and does not look for an earlier one,
// so call it once for a world.
void Animal::PopulateWorld(Node& parent) {
    Node& root = parent.AddChild("Zivotinje");
    for (const Pet& pet : Pets) SpawnPet(root, pet);
    for (const Vec3& center : Flocks) SpawnFlock(root, Outdoors(center, HomeMargin), FlockSize);
    for (const Vec3& home : Deer) SpawnDeer(root, Outdoors(home, HomeMargin));
    for (const Vec3& home : Rabbits) Spawn(root, Kind::Zec, Outdoors(home, HomeMargin));
}

}  // namespace mt
