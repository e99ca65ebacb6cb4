/*
 * Holds the figures for each kind of animal in one fixed table, and finds a row by the numeric
 * value of the kind.
 */
#include "game/characters/animals/species.h"

namespace mt {
namespace {

/// In the order of `AnimalKind`.
constexpr Species AllSpecies[] = {
    {.name = "Macka", .length = 0.48f, .walkSpeed = 0.9f, .fleeSpeed = 4.5f, .fleeWithin = 2.2f, .lieChance = 0.012f},
    {.name = "Pas", .length = 0.85f, .walkSpeed = 1.5f, .fleeSpeed = 4, .lieChance = 0.006f, .agent = {0.25f, 0.7f}},
    {.name = "Golub", .length = 0.32f, .walkSpeed = 1.2f, .fleeWithin = 4.5f},
    {.name = "Jelen",
     .length = 1.75f,
     .walkSpeed = 1.3f,
     .fleeSpeed = 7.5f,
     .fleeWithin = 14,
     .shy = true,
     .runOut = 14,
     .wanderRadius = 18,
     .grazeChance = 0.02f,
     .agent = {0.4f, 1.4f},
     .trigger = {0.5f, 1.5f}},
    {.name = "Zec", .length = 0.4f, .walkSpeed = 1.2f, .fleeSpeed = 5.5f, .fleeWithin = 7, .shy = true},
};

}  // namespace

const Species& SpeciesOf(AnimalKind kind) {
    // The index is not checked, so a new kind needs its row at the same position: Jelen is 3 and
    // takes the fourth. The table is static, so the reference may be kept.
    return AllSpecies[static_cast<int>(kind)];
}

}  // namespace mt
