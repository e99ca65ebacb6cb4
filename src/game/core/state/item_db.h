#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace mt {

/// One kind of thing the player can carry. The game state and the save file hold only its id.
struct ItemDef {
    std::string id;
    std::string name;
    std::string type;  ///< Shown in the inventory; it also decides the pickup's shape.
    std::string desc;
    float weight = 0;  ///< Kilograms.
    int value = 0;     ///< Worth in KM. For show: shops have their own prices.
    int heal = 0;
    bool usable = false;
    bool story = false;
    Color color;  ///< Of the pickup and its glow.

    /// Story items and mission cargo stay with the player.
    bool CanDrop() const { return !story && type != "misija"; }
};

/// The read-only table of items.
class ItemDB {
public:
    static const std::map<std::string, ItemDef, std::less<>>& Items();

    /// Null for an id that the table lacks.
    static const ItemDef* Find(std::string_view id);
    /// For ids known to be in the table; any other is a programming error and throws.
    static const ItemDef& Get(std::string_view id);
};

}  // namespace mt
