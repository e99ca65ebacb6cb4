/*
 * Offers a prompt that runs a caller's action. For a once-only point, Interact stores a used flag
 * by uid, which makes a later Create give null.
 */
#include "game/core/interaction/usable.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

std::string UsedFlag(std::string_view uid) {
    return fmt::format("iskoristeno_{}", uid);
}

}  // namespace

Usable* Usable::Create(Node& parent, std::string_view uid, Vec3 position, std::string_view prompt, Action action,
                       bool once) {
    if (once && GameState::Flag(UsedFlag(uid))) return nullptr;
    auto& usable = parent.AddChild(fmt::format("objekat_{}", uid), position).Add<Usable>();
    usable.uid = uid;
    usable.prompt = prompt;
    usable.action = std::move(action);
    usable.once = once;
    return &usable;
}

// The gesture plays before the action runs, even if the use then does not count. The action must
// be set: calling an empty std::function throws.
void Usable::Interact(PlayerController& player) {
    if (player.Anim) player.Anim->Use();
    if (!action(player) || !once) return;
    GameState::Flags.insert(UsedFlag(uid));
    Destroy();
}

}  // namespace mt
