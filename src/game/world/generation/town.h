#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "game/places/interiors/place_kind.h"

namespace mt {

enum class PropType { Building, House, ParkedCar, Lamp, Sign };

/// One thing that stands in a town, as data; it becomes scene objects when its chunk comes near.
struct TownProp {
    PropType type = PropType::Building;
    int style = 0;       ///< Buildings 0 to 2, houses 0 to 3; 1 for a lamp that gives light.
    int index = 0;       ///< A parked car's number within its town.
    Vec3 p{0};           ///< Lots have y 0 and stand at the town's base height; the rest have the road's height.
    Vec3 size{0};        ///< Of a lot, before `rot`.
    float rot = 0;       ///< Yaw in degrees.
    std::string text{};  ///< What a sign says.

    std::optional<PlaceKind> door{};
    Vec3 doorPos{0};    ///< With y 0, like the lot.
    float doorYaw = 0;  ///< The outward direction of the door's wall.
    std::string doorName{};

    bool IsLot() const { return type == PropType::Building || type == PropType::House; }
};

enum class TownKind { Village, SmallTown, City };

/// A settlement: a flat disc of ground and what stands on it.
struct Town {
    int id = 0;  ///< Its index in the list of towns.
    TownKind kind = TownKind::Village;
    std::string name{};
    Vec2 c{0};        ///< The centre: world x and z.
    float R = 0;      ///< The radius.
    float baseH = 0;  ///< The height of the flat ground.
    std::vector<TownProp> props{};

    /// The centre, on the ground.
    Vec3 Center() const { return {c.x, baseH, c.y}; }

    std::string_view KindName() const {
        if (kind == TownKind::City) return "Grad";
        return kind == TownKind::SmallTown ? "Varoš" : "Selo";
    }
};

}  // namespace mt
