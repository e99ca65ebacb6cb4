#pragma once

#include <string>
#include <string_view>

#include "game/core/interaction/interactable.h"
#include "game/places/interiors/place_kind.h"

namespace mt {

/// A building's entrance. It faces the street, and always leads to the same room.
class EnterDoor : public Interactable {
public:
    /// The pose is the world's. Without `visual` it is only a point to use, for a building that draws its own door.
    static EnterDoor& Create(Node& parent, Vec3 position, float yaw, PlaceKind kind, std::string_view name, int seed,
                             bool visual = true);

    std::string Prompt() const override;
    Vec3 Point() const override;
    void Interact(PlayerController& player) override;

    PlaceKind kind = PlaceKind::Kuca;
    std::string placeName;
    int seed = 0;
};

/// The way out of a room.
class ExitDoor : public Interactable {
public:
    std::string Prompt() const override { return "Izađi napolje"; }
    Vec3 Point() const override { return Above(Position(), 1); }
    void Interact(PlayerController& player) override;
};

}  // namespace mt
