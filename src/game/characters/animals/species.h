#pragma once

#include <string_view>

namespace mt {

enum class AnimalKind { Macka, Pas, Golub, Jelen, Zec };

/// How a kind of animal gets about, in metres and seconds. Its shape is its `Anatomy`.
struct Species {
    struct Girth {
        float radius, height;
    };

    std::string_view name;  ///< Of its nodes, and of its model in "Zivotinje/".
    float length;           ///< What an imported model is scaled to.
    float walkSpeed;
    float fleeSpeed = 0;
    float fleeWithin = 0;  ///< Of a player on foot.
    bool shy = false;      ///< It flees from him even when he does not run.
    float runOut = 6;      ///< How far ahead it aims when it flees.
    float wanderRadius = 7;
    float lieChance = 0;    ///< In each frame that it stands idle.
    float grazeChance = 0;  ///< Likewise.
    Girth agent{0.18f, 0.4f};
    Girth trigger{0.25f, 0.5f};
};

const Species& SpeciesOf(AnimalKind kind);

}  // namespace mt
