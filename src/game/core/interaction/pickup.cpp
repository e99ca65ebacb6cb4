/*
 * Places items in the world and hands them to the player. Create skips an item whose taken flag is
 * set, otherwise it builds a node with a shape and a light, which Update animates. Interact moves
 * the item into GameState, sets that flag and removes the node.
 */
#include "game/core/interaction/pickup.h"

#include <fmt/format.h>

#include "engine/graphics/light.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/state/game_state.h"
#include "game/core/state/item_db.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"

namespace mt {
namespace {

// The visual's height swings between 0.2 and 0.3, once in about 3.1 seconds; a full turn takes
// about 5.1 seconds.
constexpr float HoverHeight = 0.25f;
constexpr float BobHeight = 0.05f;
constexpr float BobRadiansPerSecond = 2;
constexpr float SpinDegreesPerSecond = 70;

constexpr Vec3 GlowPosition{0, 0.4f, 0};
constexpr float GlowRange = 1.6f;
constexpr float Glow = 0.8f;
constexpr float GlowToASharpEye = 1.4f;

struct Look {
    Shape shape = Shape::Cube;
    Vec3 scale;
    float metallic = 0;
};

// The item's type picks the shape and size; a type not listed here gets a plain box. Fields left
// out keep the defaults of Look, a cube with no metal.
Look LookOf(const ItemDef& item) {
    if (item.type == "hrana") return {.shape = Shape::Cylinder, .scale = {0.1f, 0.05f, 0.1f}};
    if (item.type == "piće") return {.shape = Shape::Cylinder, .scale = {0.07f, 0.13f, 0.07f}};
    if (item.type == "misija") return {.scale = {0.24f, 0.04f, 0.32f}};
    if (item.type == "ključ") return {.scale = {0.04f, 0.02f, 0.18f}, .metallic = 0.8f};
    return {.scale = {0.14f, 0.09f, 0.18f}};
}

std::string TakenFlag(std::string_view uid) {
    return fmt::format("uzeto_{}", uid);
}

}  // namespace

Pickup* Pickup::Create(Node& parent, std::string_view item, std::string_view uid, Vec3 position, int amount) {
    // Checked before any node is added, so a taken pickup leaves nothing behind. Callers must
    // expect null.
    if (GameState::Flag(TakenFlag(uid))) return nullptr;
    auto& pickup = parent.AddChild(fmt::format("predmet_{}", uid), position).Add<Pickup>();
    pickup.itemId = item;
    pickup.uid = uid;
    pickup.amount = amount;
    // Needs itemId, which sets the shape and colour, so it comes after the fields are filled.
    pickup.BuildVisual();
    return &pickup;
}

void Pickup::BuildVisual() {
    const ItemDef& item = ItemDB::Get(itemId);
    const Look look = LookOf(item);
    _visual = Primitives::Add(Owner(), "izgled", look.shape, Mats::Solid(item.color, 0.6f, look.metallic),
                              {0, HoverHeight, 0}, look.scale);

    // Read once, while building: a skill learned later does not brighten pickups that already
    // stand in the world.
    const float glow = GameState::HasSkill("istrazivanje_1") ? GlowToASharpEye : Glow;
    Owner()
        .AddChild("sjaj", GlowPosition)
        .Add<Light>(LightSettings{.color = item.color, .intensity = glow, .range = GlowRange});
}

// Angle and height are worked out from the total age rather than added up frame by frame. Only the
// child node moves, so the pickup's own position stays still.
void Pickup::Update() {
    _age += Clock::Delta();
    _visual->SetLocalRotation(YawRotation(_age * SpinDegreesPerSecond));
    _visual->SetLocalPosition({0, HoverHeight + BobHeight * std::sin(_age * BobRadiansPerSecond), 0});
}

std::string Pickup::Prompt() const {
    return "Podigni: " + ItemDB::Get(itemId).name;
}

void Pickup::Interact(PlayerController& player) {
    // When the item is not accepted, the pickup stays where it is, unflagged, and can be tried
    // again.
    if (!GameState::AddItem(itemId, amount)) return;
    GameState::Flags.insert(TakenFlag(uid));
    Audio::Play("predmet", 0.8f);
    if (player.Anim) player.Anim->PickUp();
    Owner().Destroy();
}

}  // namespace mt
