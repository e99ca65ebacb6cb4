#pragma once

#include <vector>

#include "engine/scene/ref.h"
#include "game/characters/animals/anatomy.h"

namespace mt {

class Node;

/// The joints of an animal made of simple solids. The head, tail and wings hang from the body. The legs hang from the
/// animal's own node, so that the feet stay down while the body bobs and breathes.
struct AnimalRig {
    struct Leg {
        Ref<Node> hip, knee;
        const Anatomy::LegPair& pair;
        float phase;
        float hipY;
    };

    Ref<Node> body, head, tongue, leftWing, rightWing;
    std::vector<Ref<Node>> tail;  ///< From its base on.
    std::vector<Leg> legs;        ///< Front before hind, left before right.

    /// It stands at rest on the root's origin.
    static AnimalRig Build(Node& root, const Anatomy& anatomy, const Coat& coat);
};

}  // namespace mt
