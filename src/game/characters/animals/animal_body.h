#pragma once

#include <memory>

#include "game/characters/animals/animal_state.h"
#include "game/characters/animals/species.h"

namespace mt {

class Node;

/// An animal's look and the way it moves. It builds itself under the animal's node, which must outlive it.
class AnimalBody {
public:
    /// The species' model from "Zivotinje/", played by its own clips; null when there is none that shows anything.
    static std::unique_ptr<AnimalBody> Import(Node& root, AnimalKind kind);
    /// A jointed body of simple solids, in the next of an endless fixed sequence of coats.
    static std::unique_ptr<AnimalBody> Build(Node& root, AnimalKind kind, bool young);
    /// The seed of the next coat in that sequence.
    static inline int NextCoatSeed = 4242;

    virtual ~AnimalBody() = default;

    /// `playerDistance` is infinite when there is no player.
    virtual void Animate(const AnimalState& state, float dt, float playerDistance) = 0;
    virtual bool IsImported() const { return false; }
    /// More than half way down.
    virtual bool IsLying() const { return false; }
};

}  // namespace mt
