/*
 * Draws an animal's materials at random from fixed lists of coats for its species. `Coat::Draw`
 * hands over to one function for each species, which fills a map from `Hide` to material, and then
 * adds the hides that all species share. Every choice comes from the `SeededRandom` passed in, so
 * the number and order of the draws matter: a change to them alters what later draws from the same
 * source give.
 */
#include "game/characters/animals/coat.h"

#include <optional>

#include "game/characters/animals/fur.h"
#include "game/geometry/mats.h"
#include "game/world/generation/seeded_random.h"

namespace mt {
namespace {

constexpr Fur WhiteFur{{0.95f, 0.94f, 0.92f}};
constexpr Color GreenEyes{0.55f, 0.95f, 0.35f};
constexpr Color AmberEyes{1, 0.78f, 0.2f};
// Both sides come up in 0.36 of the draws, neither in 0.16 and just one in 0.48.
constexpr double AntlerChance = 0.6;  ///< For each side on its own.

// What is left out falls back to a white accent, no bib and no socks.
struct CatCoat {
    Fur main;
    Fur accent = WhiteFur;
    double bibChance = 0;
    bool socks = false;
    std::optional<Color> eyes;  ///< Otherwise green or amber.
};

// One entry is picked from this list, so adding, removing or moving entries can change the coat
// that a given seed leads to.
constexpr CatCoat CatCoats[] = {
    {.main = {{0.95f, 0.58f, 0.22f}, Fur::Stripes, {0.72f, 0.33f, 0.08f}}, .accent = {{1, 0.85f, 0.65f}}},
    {.main = {{0.62f, 0.62f, 0.64f}, Fur::Stripes, {0.28f, 0.28f, 0.3f}}, .bibChance = 0.5},
    {.main = {.color = {0.07f, 0.07f, 0.08f}, .smoothness = 0.3f}, .bibChance = 1, .socks = true},
    {.main = WhiteFur, .eyes = Color{0.4f, 0.75f, 1}},
    {.main = {{0.96f, 0.94f, 0.9f}, Fur::Patches, {0.9f, 0.5f, 0.15f}, 0.12f, {0.1f, 0.09f, 0.08f}}},
    {.main = {{0.55f, 0.43f, 0.3f}, Fur::Stripes, {0.22f, 0.16f, 0.1f}}, .accent = {{0.85f, 0.75f, 0.6f}}},
};

struct DogCoat {
    Fur main;
    Fur accent = WhiteFur;
    // Without a value, the ears take the main fur.
    std::optional<Fur> ears;
};

constexpr DogCoat DogCoats[] = {
    {.main = {{0.5f, 0.33f, 0.17f}}, .accent = {{0.78f, 0.6f, 0.4f}}, .ears = Fur{{0.35f, 0.22f, 0.12f}}},
    {.main = {.color = {0.08f, 0.07f, 0.06f}, .smoothness = 0.3f}, .accent = {{0.6f, 0.38f, 0.18f}}},
    {.main = {{0.85f, 0.66f, 0.38f}}, .accent = {{0.95f, 0.85f, 0.65f}}},
    {.main = {{0.58f, 0.58f, 0.58f}, Fur::Spots, {0.3f, 0.3f, 0.32f}}, .ears = Fur{{0.3f, 0.3f, 0.32f}}},
    {.main = {{0.95f, 0.93f, 0.9f}, Fur::Patches, {0.45f, 0.28f, 0.14f}}, .ears = Fur{{0.45f, 0.28f, 0.14f}}},
};

struct Plumage {
    Color body;
    Fur wings;  ///< The body is as smooth as they are.
    // If false, the neck has the body's own material instead of a glossy one.
    bool iridescent = true;
};

constexpr Plumage Plumages[] = {
    {.body = {0.58f, 0.6f, 0.66f}, .wings = {{0.62f, 0.64f, 0.7f}, Fur::Stripes, {0.25f, 0.26f, 0.3f}, 0.3f}},
    {.body = {0.18f, 0.18f, 0.2f}, .wings = {{0.22f, 0.22f, 0.25f}, Fur::Spots, {0.1f, 0.1f, 0.12f}, 0.35f}},
    {.body = {0.93f, 0.93f, 0.92f},
     .wings = {{0.9f, 0.9f, 0.9f}, Fur::Spots, {0.55f, 0.5f, 0.48f}, 0.3f},
     .iridescent = false},
    {.body = {0.55f, 0.45f, 0.38f}, .wings = {{0.6f, 0.5f, 0.42f}, Fur::Spots, {0.3f, 0.22f, 0.18f}, 0.3f}},
};

constexpr Fur DeerFur{{0.55f, 0.36f, 0.2f}};
constexpr Fur FawnFur{{0.62f, 0.4f, 0.22f}, Fur::Spots, {0.95f, 0.9f, 0.82f}};
constexpr Fur RabbitFurs[] = {{{0.55f, 0.45f, 0.34f}}, {{0.6f, 0.6f, 0.6f}}, {{0.42f, 0.33f, 0.24f}}};

Coat CatsCoat(SeededRandom& random) {
    const CatCoat& cat = random.Pick(CatCoats);
    // Drawn even for a cat whose coat sets its own eyes, so each cat uses up the same draws: a
    // coat, the eyes and the bib.
    const Color usualEyes = random.NextUnit() < 0.5 ? GreenEyes : AmberEyes;
    Coat coat{{
        {Hide::Main, Fur::Get(cat.main)},
        {Hide::Accent, Fur::Get(cat.accent)},
        {Hide::Paws, Fur::Get(cat.socks ? WhiteFur : cat.main)},
        {Hide::Eyes, Mats::Solid(cat.eyes.value_or(usualEyes), 0.95f, 0, true)},
        {Hide::Whiskers, Mats::Solid({0.92f, 0.92f, 0.9f}, 0.5f)},
    }};
    // At a chance of 0.5, a draw of 0.3 gives a bib and 0.7 does not. Without one the hide stays
    // out of the map, which is how the rig knows to leave the bib out.
    if (random.NextUnit() < cat.bibChance) coat.hides[Hide::Bib] = Fur::Get(cat.accent);
    return coat;
}

Coat DogsCoat(SeededRandom& random) {
    const DogCoat& dog = random.Pick(DogCoats);
    return {{
        {Hide::Main, Fur::Get(dog.main)},
        {Hide::Accent, Fur::Get(dog.accent)},
        {Hide::Paws, Fur::Get(dog.accent)},
        {Hide::Ears, Fur::Get(dog.ears.value_or(dog.main))},
        {Hide::Eyes, Mats::Solid({0.15f, 0.08f, 0.04f}, 0.95f)},
        {Hide::Glint, Mats::Solid(Colors::White, 1, 0, true)},
        {Hide::Mouth, Mats::Solid({0.1f, 0.08f, 0.07f})},
    }};
}

Coat PigeonsCoat(SeededRandom& random) {
    const Plumage& plumage = random.Pick(Plumages);
    // Takes its smoothness from the wings, so that body and wings shine alike.
    const MaterialPtr& body = Fur::Get({.color = plumage.body, .smoothness = plumage.wings.smoothness});
    return {{
        {Hide::Main, body},
        {Hide::Wings, Fur::Get(plumage.wings)},
        {Hide::Neck, plumage.iridescent ? Mats::Solid({0.2f, 0.45f, 0.4f}, 0.85f, 0.55f) : body},
        {Hide::Paws, Mats::Solid({0.85f, 0.38f, 0.35f})},
        {Hide::Eyes, Mats::Solid({1, 0.5f, 0.1f}, 0.9f)},
        {Hide::Mouth, Mats::Solid({0.25f, 0.22f, 0.22f}, 0.5f)},
        {Hide::Cere, Mats::Solid({0.95f, 0.95f, 0.93f})},
    }};
}

Coat DeersCoat(bool fawn, SeededRandom& random) {
    Coat coat{{
        {Hide::Main, Fur::Get(fawn ? FawnFur : DeerFur)},
        {Hide::Accent, Fur::Get({{0.3f, 0.2f, 0.12f}})},
        {Hide::Paws, Mats::Solid({0.08f, 0.07f, 0.06f}, 0.4f)},
        {Hide::Antlers, Mats::Solid({0.78f, 0.7f, 0.56f}, 0.35f)},
    }};
    // Each side has its own draw, so a deer may carry one antler. For a fawn `&&` stops before the
    // draw, so it uses up none and has no antlers.
    coat.leftAntler = !fawn && random.NextUnit() < AntlerChance;
    coat.rightAntler = !fawn && random.NextUnit() < AntlerChance;
    return coat;
}

Coat RabbitsCoat(SeededRandom& random) {
    // A single pick serves both hides, so the paws match the body.
    const MaterialPtr& fur = Fur::Get(random.Pick(RabbitFurs));
    return {{{Hide::Main, fur}, {Hide::Paws, fur}}};
}

}  // namespace

// Only the deer's coat depends on `young`. The source moves on with each call, so two calls in a
// row may give different coats.
Coat Coat::Draw(AnimalKind kind, bool young, SeededRandom& random) {
    Coat coat;
    switch (kind) {
        case AnimalKind::Macka: coat = CatsCoat(random); break;
        case AnimalKind::Pas: coat = DogsCoat(random); break;
        case AnimalKind::Golub: coat = PigeonsCoat(random); break;
        case AnimalKind::Jelen: coat = DeersCoat(young, random); break;
        case AnimalKind::Zec: coat = RabbitsCoat(random); break;
    }
    // These come after the switch, because assigning a species' coat replaces the whole map and
    // would drop them.
    coat.hides[Hide::White] = Fur::Get(WhiteFur);
    coat.hides[Hide::Black] = Mats::Solid({0.02f, 0.02f, 0.025f}, 0.9f);
    coat.hides[Hide::Pink] = Mats::Solid({0.95f, 0.55f, 0.6f}, 0.4f);
    return coat;
}

}  // namespace mt
