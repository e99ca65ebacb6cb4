#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/base/math.h"

namespace mt::assets::people {

using Rgb = Vec3;  ///< As on screen (sRGB), 0 to 1.

/// Factors on the one body that everybody shares. Heights never change: the game hangs props at fixed ones.
struct Physique {
    float shoulders = 1;
    float chest = 1;
    float waist = 1;
    float hips = 1;
    float limbs = 1;
    float bust = 0;  ///< Metres.
};

struct Face {
    Rgb skin;
    Rgb iris;
    Rgb brows;
    float jaw = 1;      ///< Width factor.
    float nose = 1;     ///< Size factor.
    float frown = 0;    ///< Below 0 kindly, 1 grim.
    float stubble = 0;  ///< 1 is a full beard.
    float wrinkles = 0;
    float makeUp = 0;
    bool scar = false;
    bool eyePatch = false;
};

enum class Hairstyle { Cropped, Tousled, Receding, Ponytail };
enum class Headgear { None, PatrolCap, PeakedCap, Helmet, Hood };

struct Hair {
    Hairstyle style = Hairstyle::Cropped;
    Rgb color;
    bool moustache = false;
};

struct Jacket {
    Rgb color;
    float hem = 0.9f;     ///< Height of the lower edge.
    float openAtHem = 0;  ///< Degrees to each side of the middle.
    float openAtNeck = 25;
    float sleeve = 0.53f;  ///< Length from the shoulder; the wrist is at 0.55.
    bool buttons = false;
    bool chevrons = false;
};

/// What is worn over the clothes, each in its own colour.
struct Gear {
    std::optional<Rgb> loweredHood{}, scarf{}, mask{}, vest{}, belt{}, satchel{}, armband{}, shoulderPads{},
        epaulettes{}, gloves{};
};

/// Everything that tells one person from another.
struct Look {
    std::string_view name;
    Physique physique{};
    Face face;
    Hair hair;
    Headgear headgear = Headgear::None;
    Jacket jacket;
    Rgb shirt;
    Rgb trousers;
    Rgb shoes;
    float bootTop = 0.13f;  ///< Above the ankle, the trousers are tucked in.
    Gear gear{};
};

std::span<const Look> Cast();

}  // namespace mt::assets::people
