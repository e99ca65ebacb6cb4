/*
 * Fixed tables of names for places and businesses, held as compile-time constants. `std::array`
 * takes its size from the list, so an entry can be added without a count to correct. The entries
 * are plain `const char*`: `==` between two of them compares addresses, not text. Many names hold
 * letters outside ASCII, so their length in bytes is not their number of letters.
 */
#pragma once

#include <array>

// The order of each table is part of the world: saves remember discovered towns by name.

namespace mt {

// A name inserted at the front would move "Novi Pakao" from index 0 to 1 and shift all the others
// with it; one added at the end leaves the existing indices alone.
inline constexpr std::array CityNames{
    "Novi Pakao", "Žarograd",    "Crvenograd",   "Kamengrad",  "Plamenac",  "Gavrangrad",
    "Sumračje",   "Željezograd", "Pepeljevo",    "Vrelograd",  "Iskrograd", "Mrkograd",
    "Grmograd",   "Sokolgrad",   "Zvjezdangrad", "Ognjengrad", "Olujgrad",  "Mjesečevgrad",
};

/// For small towns and villages, and for cities once their own names run out.
inline constexpr std::array SmallNames{
    "Gornji Plamen", "Donji Plamen",  "Vučja Dolina",    "Pepelište",        "Crna Stijena",     "Gavranovo",
    "Žarište",       "Kremenac",      "Borovina",        "Klenovac",         "Gromovo",          "Hrastovo Brdo",
    "Sokolina",      "Iskrica",       "Dimnjaci",        "Čađavica",         "Garevo",           "Crvenica",
    "Zlatna Ravan",  "Srebrni Potok", "Lisičje Polje",   "Medvjeđi Kut",     "Orlovina",         "Rujnica",
    "Tamni Dol",     "Žutica",        "Zeleni Vir",      "Mjesečevo",        "Zvjezdani Brijeg", "Oblačine",
    "Magleš",        "Rosulja",       "Morvenica Donja", "Morvenica Gornja", "Užareni Brod",     "Ognjište",
    "Sivi Vrh",      "Kameni Most",   "Vjetrovo",        "Olujno",           "Brestovo",         "Smrekovac",
    "Javorina",      "Topolje",       "Drijenak",        "Šipkovo",          "Kupinovo",         "Jagodnjak",
    "Malinovo",      "Trešnjevo",     "Višnjica",        "Orahovo",          "Kestenovo",        "Divlje Polje",
    "Vranjak",       "Svrakovo",      "Sovina",          "Jastrebac",        "Vrelo Malo",       "Sumorje",
    "Tihi Gaj",      "Ugljevik Mali", "Žeravica",        "Pustara",          "Gluvo Selo",       "Crni Vir",
    "Bijeli Kamen",  "Lomovi",        "Stijenjani",      "Sjenovac",
};

// Each entry already carries its word for the shop, such as "Market" or "Dućan".
inline constexpr std::array ShopNames{
    "Market Trusa",   "Mini market Kod Fate", "Trgovina Plamen",     "Market Zvijezda",
    "Dućan Kod Hase", "Market Pepeo",         "Pekara i market Žar",
};

inline constexpr std::array BetNames{
    "Kladionica Sretna Ruka", "Tiket Plus", "Kladionica Golman", "Kladionica Penal", "Sretni Tiket", "Kladionica Zicer",
};

inline constexpr std::array CafeNames{
    "Kafana Kod Muje", "Kafana Džezva", "Kafana Sevdah", "Kafana Žar", "Kafana Avlija", "Caffe Plamen",
};

// Bare names, unlike `CafeNames`, where each entry begins with "Kafana" or "Caffe".
inline constexpr std::array HotelNames{
    "Bosna", "Panorama", "Centar", "Una", "Drina", "Bor", "Igman", "Sunce", "Neretva", "Vrbas",
};

}  // namespace mt
