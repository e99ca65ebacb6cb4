/*
 * Sells single items by taking the money first and the item second.
 */
#include "game/activities/shops/purchase.h"

#include "engine/base/text.h"
#include "game/core/state/game_state.h"

namespace mt {

bool BuyItem(std::string_view id, int price) {
    if (!GameState::SpendMoney(price)) return false;
    if (GameState::AddItem(id)) return true;
    // Reached only after the money was taken, so exactly `price` goes back when the item is
    // refused.
    GameState::AddMoney(price);
    return false;
}

std::string CarriedWeightText() {
    return fmt::format("Inventar: {}/{} kg", Text::Fixed(GameState::InventoryWeight(), 1),
                       Text::Fixed(GameState::MaxWeight, 0));
}

}  // namespace mt
