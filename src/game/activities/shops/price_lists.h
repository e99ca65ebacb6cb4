#pragma once

// What is for sale, in the order it is listed. Prices are whole marks.

#include <span>
#include <string_view>

#include "game/activities/vehicles/vehicle_type.h"

namespace mt {

struct ItemForSale {
    std::string_view id;  ///< In `ItemDB`.
    int price;
};

/// A view of one of the tables below, which outlive every window.
using PriceList = std::span<const ItemForSale>;

inline constexpr ItemForSale ShopItems[] = {
    {"voda", 2},     {"sok", 3},       {"sendvic", 4},
    {"burek", 5},    {"hamburger", 7}, {"pizza", 8},
    {"konzerva", 4}, {"kafa", 2},      {"energetski_napitak", 8},
    {"zavoj", 12},
};

inline constexpr ItemForSale CafeItems[] = {
    {"kafa", 2},  {"sok", 3},    {"burek", 5}, {"sendvic", 4}, {"hamburger", 7},
    {"pizza", 8}, {"cevapi", 9}, {"voda", 2},  {"pivo", 3},    {"rakija", 5},
};

struct CarForSale {
    int type;
    std::string_view name;
    int price;
};

inline constexpr CarForSale CarsForSale[] = {
    {VehicleType::Hatchback, "Hečbek", 350},
    {VehicleType::Sedan, "Limuzina", 650},
    {VehicleType::Van, "Kombi", 800},
    {VehicleType::Jeep, "Džip", 1200},
};

}  // namespace mt
