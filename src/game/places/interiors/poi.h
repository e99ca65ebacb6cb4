#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "game/places/interiors/place_kind.h"
#include "game/world/generation/town.h"

namespace mt {

/// The points of interest: how each kind of business shows on the map, and where the businesses are.
class Poi {
public:
    /// One business's door.
    struct Item {
        std::string name;
        Vec3 pos;
        PlaceKind kind;
        TownKind townKind;  ///< The hub counts as a city.
    };

    /// The order of the map's legend.
    static constexpr std::array Shown{PlaceKind::Prodavnica, PlaceKind::Kafana,    PlaceKind::Hotel,
                                      PlaceKind::Policija,   PlaceKind::Agencija,  PlaceKind::Autoskola,
                                      PlaceKind::AutoSalon,  PlaceKind::Kladionica};

    /// Anything but a business has no letter and no label, and is white.
    static std::string_view Letter(PlaceKind kind);
    static std::string_view Label(PlaceKind kind);
    static Color Col(PlaceKind kind);

    /// The hub's businesses, then those of every town, loaded or not. Too slow for every frame.
    static std::vector<Item> All();
    /// Its position is raised a little, so that one who is put there lands on the ground.
    static std::optional<Item> Nearest(PlaceKind kind, Vec3 from);
};

}  // namespace mt
