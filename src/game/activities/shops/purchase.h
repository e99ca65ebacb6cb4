#pragma once

#include <string>
#include <string_view>

namespace mt {

/// Pays for one item and takes it. What is too heavy to carry is refunded, so a refusal never costs anything.
bool BuyItem(std::string_view id, int price);

/// "Inventar: 3.5/25 kg", for a buyer to see what more he can carry.
std::string CarriedWeightText();

}  // namespace mt
