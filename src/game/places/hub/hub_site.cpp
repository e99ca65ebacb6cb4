/*
 * Gives the hub's sections a common way to place signs, pickups, zones, notes, antennas and fires,
 * by passing the site's node, builder and detail level on to the systems that create them.
 */
#include "game/places/hub/hub_site.h"

#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/scene/node.h"
#include "game/core/interaction/pickup.h"
#include "game/core/interaction/trigger_zone.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/geometry/flicker.h"
#include "game/places/note.h"
#include "game/world/atmosphere/atmosphere.h"

namespace mt {
namespace {
constexpr int NoteXp = 5;
}

void HubSite::Sign(const SignPlan& sign) const {
    Signs::Add(node, sign);
}

void HubSite::Pickups(std::span<const PickupSpot> spots) const {
    for (const PickupSpot& spot : spots) Pickup::Create(node, spot.item, spot.uid, spot.position);
}

void HubSite::Zones(std::span<const NamedZone> zones) const {
    // The box comes before the name here, while NamedZone lists the name first.
    for (const NamedZone& zone : zones) TriggerZone::Create(node, zone.center, zone.size, zone.location, zone.flag);
}

void HubSite::Note(Vec3 position, std::string_view uid, std::string_view prompt, std::string_view text) const {
    PlaceNote(builder, {position, uid, prompt, text}, NoteXp, "trag");
}

void HubSite::Antenna(std::string_view id, Vec3 base, float height) const {
    // The cylinder is placed by its middle: a 12 m mast is centred 6 m above its base, with the
    // crossbar at 12 m and the lamp at 12.3 m.
    builder.Cylinder(Above(base, height / 2), 0.15f, height, "metal_tamni");
    builder.Trim(Above(base, height), {1.6f, 0.08f, 0.08f}, "metal_tamni");
    builder.PointLight(Above(base, height + 0.3f), {1, 0.1f, 0.05f}, 3, 6).Owner().Add<Flicker>();
    // Copies the id into a string, since a string_view owns nothing and the callback outlives this
    // call. The flag is read on each use, so the text follows a hack made later.
    const auto inspect = [flag = std::string(id)](PlayerController&) {
        GameState::Say(GameState::Flag(flag) ? "Antena je već hakovana."
                                             : "Antena je zaključana. Iskoristi moć HAKER (1) u blizini.");
        return false;
    };
    Usable::Create(node, id, Above(base, 1), "Antena (hakuj moću 1 — HAKER)", inspect);
}

void HubSite::CampFire(Vec3 position) const {
    builder.Barrel(position);
    Atmosphere::Fire(node, Above(position, 1), low);
}

Vec3 RandomSpot(Rect area) {
    // The rectangle's y is the world's z. Separate statements fix the order of the two draws.
    const float x = Random::Range(area.Min().x, area.Max().x);
    const float z = Random::Range(area.Min().y, area.Max().y);
    return {x, 0, z};
}

}  // namespace mt
