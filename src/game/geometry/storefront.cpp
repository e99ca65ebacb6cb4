/*
 * Dresses one side of a building as a shop by adding boxes to the side and a text node to the
 * builder's root. All choices are drawn from the one random sequence that is passed in, first for
 * the windows, then the awning, then the sign. Changing the order or number of draws therefore
 * changes the shops that a seed produces.
 */
#include "game/geometry/storefront.h"

#include "engine/graphics/light.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"
#include "game/core/settings/settings.h"
#include "game/geometry/builder.h"
#include "game/geometry/facade_side.h"
#include "game/geometry/mats.h"
#include "game/geometry/mesh_batch.h"
#include "game/geometry/sign.h"
#include "game/world/generation/seeded_random.h"

namespace mt {
namespace {

constexpr std::string_view ShopNames[] = {"PEKARA",       "APOTEKA", "MARKET", "KAFANA",   "BRIJAČNICA", "BUREGDŽINICA",
                                          "ĆEVABDŽINICA", "TRAFIKA", "OPTIKA", "CVJEĆARA", "MESNICA",    "ZALAGAONICA"};
constexpr Color AwningColors[] = {
    {0.55f, 0.06f, 0.05f}, {0.08f, 0.32f, 0.16f}, {0.08f, 0.16f, 0.4f}, {0.6f, 0.4f, 0.06f}, {0.15f, 0.15f, 0.16f}};
constexpr Color SignColors[] = {{1, 0.25f, 0.2f}, {0.3f, 0.9f, 1}, {1, 0.85f, 0.3f}, {0.5f, 1, 0.5f}};

constexpr float NarrowestBay = 2.9f;
constexpr float SignHeight = 3.75f;
constexpr double LitWindowChance = 0.7;
constexpr double LitSignChance = 0.4;

void AddDisplayWindows(const FacadeSide& side, SeededRandom& random) {
    const float span = side.length - 2;
    // A side of 12 m has a span of 10, which holds 3 bays of 3.33 m, centred at 2.67, 6 and 9.33.
    // A short side still gets one bay, which also avoids dividing by zero.
    const int bays = std::max(1, FloorToInt(span / NarrowestBay));
    const float width = span / bays;
    for (int bay = 0; bay < bays; ++bay) {
        const float x = 1 + width * (bay + 0.5f);
        // A blocked bay is left before its draw and uses up no random number.
        if (side.Blocked(x, width / 2 - 0.1f, 0.2f, 2.8f)) continue;
        side.Box("okvir", {x, 1.45f, 0.04f}, {width - 0.15f, 2.5f, 0.08f});
        const bool lit = random.NextUnit() < LitWindowChance;
        // The pane reaches 1.5 cm beyond the front of the frame, so the two surfaces do not
        // flicker against each other.
        side.Box(lit ? "izlog" : "prozor_tamni", {x, 1.45f, 0.085f}, {width - 0.4f, 2.2f, 0.02f});
    }
}

void AddAwning(const FacadeSide& side, Color color) {
    // The colour is part of the key, so awnings of different colours get separate materials.
    const std::string key = "tenda_" + color.Hex();
    const float width = side.length - 1.4f;
    side.batch.Define(key, Mats::Solid(color, 0.15f));
    side.Box(key, {side.length / 2, 3.05f, 0.6f}, {width, 0.1f, 1.2f});
    // The hanging front edge ends at the same 1.2 m from the wall as the roof above it.
    side.Box(key, {side.length / 2, 2.87f, 1.18f}, {width, 0.36f, 0.04f});
}

void AddSign(Builder& builder, const FacadeSide& side, SeededRandom& random) {
    const Color color = random.Pick(SignColors);
    const std::string_view name = random.Pick(ShopNames);
    // Six tenths of the side up to 7 m: 6 m on a side of 10, and 7 m from about 11.7 on.
    side.Box("okvir", {side.length / 2, SignHeight, 0.08f}, {std::min(0.6f * side.length, 7.0f), 0.75f, 0.14f});
    // The board ends 0.15 m from the wall, so the letters stand 2 cm in front of it.
    const Vec3 position = side.At({side.length / 2, SignHeight, 0.17f});
    TextMesh& sign = Signs::Add(
        builder.Root(),
        {.text = name, .position = position, .yaw = YawOf(side.normal), .color = color, .size = 0.045f, .bold = true});
    if (!Settings::IsMobile() && random.NextUnit() < LitSignChance) {
        Light& light = builder.PointLight(position + side.normal * 0.8f, color, 1.6f, 6);
        // The light was placed in world terms; keeping that pose stops the sign's own position and
        // turn from moving it.
        light.Owner().SetParent(&sign.Owner(), Keep::WorldPose);
    }
}

}  // namespace

void BuildStorefront(Builder& builder, const FacadeSide& side, SeededRandom& random) {
    AddDisplayWindows(side, random);
    AddAwning(side, random.Pick(AwningColors));
    AddSign(builder, side, random);
}

}  // namespace mt
