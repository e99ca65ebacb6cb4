#pragma once

#include <span>
#include <string_view>

#include "game/geometry/builder.h"
#include "game/geometry/sign.h"

namespace mt {

class Level01;

struct PickupSpot {
    std::string_view item;
    std::string_view uid;
    Vec3 position;
};

/// A place that the player discovers by walking into it.
struct NamedZone {
    std::string_view location;
    Vec3 center;
    Vec3 size;
    std::string_view flag;  ///< Set on the first visit.
};

/// What every section of the hub is built with. Positions are the world's, and north is -z.
struct HubSite {
    Level01& level;
    Node& node;  ///< The level's: the parent of everything that is not a block.
    Builder& builder;
    bool low;  ///< Low detail.

    void Sign(const SignPlan& sign) const;
    void Pickups(std::span<const PickupSpot> spots) const;
    void Zones(std::span<const NamedZone> zones) const;
    /// A sheet of paper that can be read again and again; the first reading is rewarded.
    void Note(Vec3 position, std::string_view uid, std::string_view prompt, std::string_view text) const;
    /// A mast for the hacker power, which sets the flag `id`.
    void Antenna(std::string_view id, Vec3 base, float height) const;
    /// A burning barrel.
    void CampFire(Vec3 position) const;
};

/// A point of the ground within `area`. Takes two draws from `Random`: x, then z.
Vec3 RandomSpot(Rect area);

}  // namespace mt
