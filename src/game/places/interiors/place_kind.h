#pragma once

namespace mt {

/// What lies behind an enterable door. The first two are homes, the rest businesses.
enum class PlaceKind {
    Kuca,        ///< House.
    Stan,        ///< Block of flats.
    Prodavnica,  ///< Shop or bakery.
    Kladionica,  ///< Betting shop.
    Kafana,      ///< Cafe or restaurant.
    AutoSalon,   ///< Car dealer.
    Autoskola,   ///< Driving school.
    Hotel,
    Policija,  ///< Police station.
    Agencija,  ///< Guard agency.
};

constexpr bool IsHome(PlaceKind kind) {
    return kind == PlaceKind::Kuca || kind == PlaceKind::Stan;
}

}  // namespace mt
