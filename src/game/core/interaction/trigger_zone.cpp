/*
 * Turns the player's entry into a box into game progress. Create wires the box's entered event to
 * OnPlayerEntered, which updates GameState and then tells the zone's own listeners.
 */
#include "game/core/interaction/trigger_zone.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"

namespace mt {

TriggerZone& TriggerZone::Create(Node& parent, Vec3 position, Vec3 size, std::string_view location,
                                 std::string_view flag, std::string_view message) {
    Node& node = parent.AddChild(fmt::format("zona_{}", location.empty() ? flag : location), position);
    auto& box = node.Add<BoxCollider>(size);
    box.isTrigger = true;

    auto& zone = node.Add<TriggerZone>();
    zone.location = location;
    zone.flag = flag;
    zone.message = message;
    zone.Listen(box.entered, [&zone](Collider& visitor) {
        // Other colliders also raise the event; only one whose node carries a PlayerController
        // counts.
        if (visitor.Owner().Get<PlayerController>()) zone.OnPlayerEntered();
    });
    return zone;
}

void TriggerZone::OnPlayerEntered() {
    if (!location.empty()) GameState::Discover(location);
    // The flag guards the message, so a zone with a message but no flag says nothing.
    if (!flag.empty() && !GameState::Flag(flag)) {
        GameState::SetFlag(flag);
        if (!message.empty()) GameState::Say(message);
    }
    // Raised last, so listeners already see the place discovered and the flag set.
    Entered.Raise();
}

}  // namespace mt
