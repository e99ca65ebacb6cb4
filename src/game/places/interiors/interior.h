#pragma once

// A building's inside is not where the building stands. Its door builds one room far below the world, from the door's
// seed, and puts the player in it; leaving destroys the room. Meanwhile the rest of the game takes him to be at
// `ReturnPos`: the world streams round it, and a save records it.
//
// The laboratory is built elsewhere (`Lab`), but is indoors in just the same way.

#include <array>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "game/places/interiors/place_kind.h"

namespace mt {

class Node;
class PlayerController;

class Interior {
public:
    /// The middle of every room's floor.
    static constexpr Vec3 Origin{0, -3000, 0};

    static constexpr std::array<std::string_view, 10> MaleNames{"Mujo",   "Suljo", "Hasan", "Edo",  "Kemal",
                                                                "Mirsad", "Haris", "Damir", "Emir", "Senad"};
    static constexpr std::array<std::string_view, 10> FemaleNames{"Fata",  "Emina", "Zlata",  "Dženana", "Amra",
                                                                  "Lejla", "Selma", "Merima", "Alma",    "Ajla"};

    static inline bool Inside = false;  ///< In a room or in the laboratory.
    // These describe the place last entered, and keep their values after it is left.
    static inline std::string Name;
    static inline PlaceKind Kind = PlaceKind::Kuca;
    static inline Vec3 ReturnPos{0, 0, 0};
    static inline float ReturnYaw = 0;

    /// Replaces the place he is in, if any. Does nothing while he drives.
    static void Enter(PlaceKind kind, std::string_view name, int seed, Vec3 outside, float outYaw,
                      PlayerController& player);
    /// Out of a room or the laboratory, to the return point, where a car may be waiting for him. Does nothing outdoors.
    static void Exit(PlayerController& player);
    /// For a new scene, which starts outdoors.
    static void Reset();

private:
    friend class Lab;

    /// Takes the player into a place that is built.
    static void MoveIn(PlayerController& player, Vec3 spawn, const std::string& message);
    static void TearDown();

    static inline Ref<Node> _root;
};

}  // namespace mt
