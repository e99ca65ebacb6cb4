/*
 * Gathers the doors of businesses from two sources and gives each kind its map letter, label and
 * colour. `All` takes the hub's doors from the live interactables and the towns' doors from
 * `OpenWorld`'s data, and `Nearest` searches a fresh list on each call. `MarkerOf` also decides
 * which kinds are listed: one without a letter is left out.
 */
#include "game/places/interiors/poi.h"

#include "game/places/interiors/enter_door.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr float LandingHeight = 0.1f;

struct Marker {
    std::string_view letter{};
    Color color = Colors::White;
    std::string_view label{};
};

constexpr Marker MarkerOf(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::Prodavnica: return {"P", {1, 0.85f, 0.25f}, "Prodavnica / pekara"};
        case PlaceKind::Kladionica: return {"K", {0.35f, 0.95f, 0.45f}, "Kladionica"};
        case PlaceKind::Kafana: return {"F", {1, 0.6f, 0.25f}, "Kafana / restoran"};
        case PlaceKind::AutoSalon: return {"A", {0.4f, 0.75f, 1}, "Auto salon"};
        case PlaceKind::Autoskola: return {"V", {1, 0.45f, 0.45f}, "Autoškola"};
        case PlaceKind::Hotel: return {"H", {0.8f, 0.55f, 1}, "Hotel"};
        case PlaceKind::Policija: return {"POL", {0.35f, 0.5f, 1}, "Policijska stanica"};
        case PlaceKind::Agencija: return {"S", {0.75f, 0.75f, 0.8f}, "Agencija za osiguranje"};
        default: return {};
    }
}

// Homes fall to the default marker, whose letter is empty. A new kind needs a row in `MarkerOf` to
// be listed.
bool Wanted(PlaceKind kind) {
    return !MarkerOf(kind).letter.empty();
}

/// The doors of towns that happen to be built are passed over.
void AddHubDoors(std::vector<Poi::Item>& items) {
    for (const Interactable& candidate : Interactable::All) {
        const auto* door = dynamic_cast<const EnterDoor*>(&candidate);
        // Without the hub test, a built town's door would be listed twice, here and by
        // `AddTownDoors`.
        if (!door || !Wanted(door->kind) || !OpenWorld::InHub(door->Position())) continue;
        items.push_back({door->placeName, door->Position(), door->kind, TownKind::City});
    }
}

/// From the generated data, where a door's height counts from its town's ground.
void AddTownDoors(const Town& town, std::vector<Poi::Item>& items) {
    for (const TownProp& prop : town.props) {
        if (!prop.door || !Wanted(*prop.door)) continue;
        // A door at height 1 in a town whose `baseH` is 12 is listed at height 13.
        items.push_back({prop.doorName, Above(prop.doorPos, town.baseH), *prop.door, town.kind});
    }
}

}  // namespace

std::string_view Poi::Letter(PlaceKind kind) {
    return MarkerOf(kind).letter;
}

std::string_view Poi::Label(PlaceKind kind) {
    return MarkerOf(kind).label;
}

Color Poi::Col(PlaceKind kind) {
    return MarkerOf(kind).color;
}

std::vector<Poi::Item> Poi::All() {
    std::vector<Item> items;
    AddHubDoors(items);
    if (OpenWorld::I) {
        for (const Town& town : OpenWorld::I->Towns()) AddTownDoors(town, items);
    }
    return items;
}

std::optional<Poi::Item> Poi::Nearest(PlaceKind kind, Vec3 from) {
    std::optional<Item> nearest;
    for (const Item& item : All()) {
        // The strict comparison keeps the earlier of two equally distant doors, so the hub wins a
        // tie with a town. With no match, as for a home, the result stays empty.
        if (item.kind == kind && (!nearest || Distance(item.pos, from) < Distance(nearest->pos, from))) nearest = item;
    }
    // Raised after the search, so the lift does not enter into the distances.
    if (nearest) nearest->pos = Above(nearest->pos, LandingHeight);
    return nearest;
}

}  // namespace mt
