#pragma once

#include <string>

#include "game/activities/shops/price_lists.h"

namespace mt {

/// The counters at which the player spends money. `title` is the place's name. Without a HUD nothing opens.
class ShopUi {
public:
    static void Shop(const std::string& title, PriceList items);
    static void CarShop(const std::string& title);
    static void Slot();
    static void Bets(const std::string& title);

    /// What every slot machine shows: the last game played on any of them.
    static inline std::string SlotLast = "[ ? | ? | ? ]";
};

}  // namespace mt
