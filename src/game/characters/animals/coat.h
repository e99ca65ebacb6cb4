#pragma once

#include <map>

#include "engine/graphics/material.h"
#include "game/characters/animals/species.h"

namespace mt {

class SeededRandom;

/// What a part of an animal is covered with.
enum class Hide {
    Main,
    Accent,  ///< A muzzle, or a dog's chest.
    Bib,
    Paws,
    Ears,
    Eyes,
    Glint,
    Whiskers,
    Mouth,  ///< Or a beak.
    Cere,
    Neck,
    Wings,
    Antlers,
    White,
    Black,
    Pink,
};

/// One animal's own colouring.
struct Coat {
    /// A part whose hide is missing is left out.
    std::map<Hide, MaterialPtr> hides;
    bool leftAntler = false;
    bool rightAntler = false;

    static Coat Draw(AnimalKind kind, bool young, SeededRandom& random);
};

}  // namespace mt
