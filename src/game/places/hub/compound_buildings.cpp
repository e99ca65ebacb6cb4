/*
 * Places five buildings at fixed world coordinates, each shell first and then its furniture,
 * lights and usables. Openings are measured along a wall from its low-x or low-z corner, so a
 * door, shutter or crate that belongs to an opening has to move with it. Blocks and lamps go
 * through the Builder, while doors, usables and smoke are attached to the level's node. Callbacks
 * change GameState when the player uses something, and the generator also switches the warehouse
 * lamps through the level.
 */
#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/scene/node.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/geometry/flicker.h"
#include "game/places/hub/compound.h"
#include "game/places/hub/level01.h"
#include "game/world/atmosphere/atmosphere.h"

namespace mt::Compound {
namespace {

// The label SKL-3 also appears in the guard roster, on the warehouse sign and in the locked door's
// text, so all four have to change together.
constexpr std::string_view HallNote =
    "Na papiru, tvojim rukopisom:\n\n"
    "„Ako ovo čitaš, Orvane — uspjelo je. Ne vjeruj sireni. Ne vjeruj ljudima s crvenim trakama. "
    "Dokumenti su u skladištu SKL-3.“\n\n"
    "Ne sjećaš se da si ovo napisao.";
constexpr std::string_view GuardRoster =
    "RASPORED STRAŽE — SEKTOR B\n\n"
    "Garaža: 1 čovjek, obilazak svakih 5 min.\n"
    "Ključ SKL-3 ostaje na stolu. NIKO ne ulazi u skladište bez odobrenja Komande.\n\n"
    "— K.";
constexpr std::string_view ProjectReport =
    "PROJEKAT TRUSA — Izvještaj br. 14\n\n"
    "Subjekt O.D. pokazuje potpunu otpornost na signal. "
    "Preporuka: premjestiti subjekta u Laboratoriju 7 prije aktivacije sirene.\n\n"
    "Napomena rukom: „Subjekt je pobjegao iz hale B.“";

constexpr float LitFlatChance = 0.15f;

// The center is a distance along the wall, not a world coordinate. In the hall's north wall, which
// starts at x = -12, HallWindow(3) spans x = -11 to -7, with its sill at 2 m and its top at 5.5 m.
constexpr Opening HallWindow(float center) {
    return {center, 2, 4, 5.5f};
}

// Sets no flag and returns false, like the other callbacks here whose usables are created without
// the final true.
bool Rest(PlayerController& /*player*/) {
    GameState::Heal(GameState::MaxHealth());
    GameState::Say("Odmorio si se. Zdravlje je puno.");
    return false;
}

bool TryWalledUpDoor(PlayerController& /*player*/) {
    GameState::Say("Ulaz je zazidan iznutra. Neko se ovdje zabarikadirao…");
    return false;
}

void Bed(const HubSite& site) {
    site.builder.Box({-7, 0.3f, 32}, {1, 0.25f, 2.1f}, "metal_tamni");
    // The layers rest on each other: the mattress ends at 0.49 + 0.07 = 0.56, which is where the
    // pillow begins (0.61 - 0.05).
    site.builder.Trim({-7, 0.49f, 32}, {0.9f, 0.14f, 2}, "tkanina");
    site.builder.Trim({-7, 0.61f, 32.7f}, {0.6f, 0.1f, 0.35f}, "tkanina");
    Usable::Create(site.node, "krevet", {-7, 0.5f, 32}, "Odmori se (vraća zdravlje)", Rest);
}

void WarehouseEntrance(const HubSite& site) {
    site.builder.Trim({-15, 4.6f, -9.8f}, {5, 0.8f, 0.15f}, "crvena");
    site.builder.Trim({-15, 2.6f, -9.75f}, {2.8f, 0.15f, 0.5f}, "lim");
    site.Sign({"SKL-3", {-15, 4.6f, -9.7f}, 0, Colors::White, 0.12f});
    // Fills the south opening cut in Warehouse: 9 m from x = -24 gives x = -15, and the 2 by 2.4 m
    // size is the same in both places.
    Door& door =
        Door::Create(site.node, "skladiste", {-15, 0, -10}, 2, 2.4f, "kljuc_skladista", true, {0.3f, 0.32f, 0.34f});
    door.lockedText = "Zaključano. Na bravi piše SKL-3. Ključ je možda u garaži.";
}

/// The way in for those without a key: up three crates to the north window, and down a fourth.
void WarehouseClimb(Builder& b) {
    // The tops rise in steps of 0.8 m: 0.8, 1.6 and 2.4. The last is just under the sill at 2.5 m
    // of the north window, which is centred on x = -24 + 10 = -14. Inside, the fourth crate is 2 m
    // high, so raising the sill or shifting the window means moving the crates as well.
    b.Box({-11, 0.4f, -25.2f}, {1.6f, 0.8f, 1.6f}, "drvo");
    b.Box({-12.6f, 0.8f, -25.2f}, {1.6f, 1.6f, 1.6f}, "drvo");
    b.Box({-14, 1.2f, -25}, {1.4f, 2.4f, 1.4f}, "drvo");
    b.Box({-14, 1, -22.5f}, {1.4f, 2, 1.4f}, "drvo");
}

void WarehouseRacks(Builder& b) {
    for (const float z : {-21.0f, -17.0f}) {
        b.Box({-19, 1.6f, z}, {7, 3.2f, 1}, "metal_tamni");
        // The crates start at 3.2 m, the top of the rack below them (1.6 + 3.2 / 2).
        for (const float x : {-21.5f, -19.0f, -16.5f}) b.Crate({x, 3.2f, z}, 0.7f);
    }
}

void WarehouseOffice(const HubSite& site) {
    Builder& b = site.builder;
    // Runs along z from the north wall at -24 to -17, with the doorway centred on z = -24 + 4.5 =
    // -19.5. It closes off the corner where the desk and the cabinet stand.
    b.Wall({-12, 0, -24}, 7, 3, false, "beton", {{4.5f, 1.2f, 0, 2.2f}}, 0.15f);
    b.Box({-8.5f, 0.45f, -22.5f}, {2, 0.9f, 1}, "drvo");  // desk
    b.Box({-7, 1, -19}, {0.6f, 2, 1.4f}, "metal_tamni");  // cabinet
    site.Note({-9, 0.92f, -22.6f}, "biljeska_skladiste", "Pročitaj izvještaj", ProjectReport);
}

void WarehouseLighting(const HubSite& site) {
    Builder& b = site.builder;
    // Not added to warehouseLights, so this lamp near the north window burns whether or not the
    // generator runs.
    b.PointLight({-14, 3.5f, -21}, {0.5f, 0.55f, 0.8f}, 1.5f, 10);
    for (const Vec3& spot : {Vec3{-19, 5.5f, -14}, {-11, 5.5f, -18}, {-19, 5.5f, -22}}) {
        // Created at intensity 0 and handed to the level, because PowerWarehouse reaches only the
        // lamps in this list.
        site.level.warehouseLights.push_back(b.PointLight(spot, {1, 0.95f, 0.85f}, 0, 11));
    }
    // Restores the saved state, and so must follow the loop that fills the list. It goes straight
    // to the level rather than through the callback, so loading a game neither grants the XP nor
    // repeats the message.
    site.level.PowerWarehouse(GameState::Flag("iskoristeno_generator"));

    b.Box({-22.5f, 0.6f, -12}, {1.4f, 1.2f, 0.9f}, "crvena");
    // Captures a Ref to the level instead of the site, since the HubSite is a local of
    // Level01::Build and is gone by the time the player reaches the generator.
    const auto start = [level = Ref(site.level)](PlayerController&) {
        level->PowerWarehouse(true);
        GameState::AddXp(15, "zagonetka");
        GameState::Say("Generator radi. Svjetla u skladištu su upaljena.");
        return true;
    };
    Usable::Create(site.node, "generator", {-22, 0.9f, -12}, "Pokreni generator", start, true);
}

}  // namespace

void StartHall(const HubSite& site) {
    Builder& b = site.builder;
    const Openings sideWindows{HallWindow(3), HallWindow(9), HallWindow(15), HallWindow(21)};
    b.Building({.x0 = -12,
                .z0 = 22,
                .x1 = 12,
                .z1 = 38,
                .height = 7,
                .material = "cigla",
                .north = {HallWindow(3), {12, 3, 0, 3.2f}, HallWindow(21)},
                .east = sideWindows,
                .west = sideWindows});
    // The slab is 0.6 m larger than the 24 by 16 m hall in both directions, an overhang of 0.3 m
    // on each side. The warehouse and the apartment block use the same margin.
    b.Trim({0, 7.4f, 30}, {24.6f, 0.5f, 16.6f}, "beton_tamni");
    for (const float x : {-6.0f, 0.0f, 6.0f}) {
        for (const float z : {27.0f, 33.0f}) b.Box({x, 3.5f, z}, {0.5f, 7, 0.5f}, "beton");
    }
    Bed(site);
    // The third crate starts at 0.9 m and is centred over the joint between the two at x = 8 and x
    // = 9.
    for (const Vec3& spot : {Vec3{8, 0, 35}, {9, 0, 35}, {8.5f, 0.9f, 35}, {9.5f, 0, 25}, {-10, 0, 24}}) b.Crate(spot);
    b.Barrel({10.5f, 0, 31});
    b.Barrel({10.2f, 0, 32});
    b.Box({0, 1, 37.4f}, {8, 2, 0.8f}, "metal_tamni");  // workbench
    b.PointLight({-3, 6, 30}, {0.9f, 0.95f, 1}, 5, 13, true).Owner().Add<Flicker>();
    b.PointLight({-7, 1.5f, 33}, {1, 0.6f, 0.3f}, 2, 7);
    site.Note({-6.2f, 0.5f, 33.2f}, "biljeska_hala", "Pročitaj bilješku", HallNote);
}

void Garage(const HubSite& site) {
    Builder& b = site.builder;
    b.Building({.x0 = 14,
                .z0 = -6,
                .x1 = 26,
                .z1 = 6,
                .height = 4.5f,
                .material = "lim",
                .south = {{9, 1.2f, 0, 2.2f}},
                .west = {{6, 4, 0, 2.6f}}});
    // Fills the wall above the west entrance, from the opening's top at 2.6 m to the eaves at 4.5
    // m: 3.55 - 0.95 and 3.55 + 0.95.
    b.Box({14, 3.55f, 0}, {0.2f, 1.9f, 4}, "rdja", {.surface = "metal"});  // shutter
    b.Box({23.5f, 0.45f, 3.5f}, {2.5f, 0.9f, 1}, "drvo");                  // desk
    b.Box({24.8f, 1.2f, -3}, {0.6f, 2.4f, 4}, "metal_tamni");              // shelf
    b.Car({19, 0, -2}, 90);
    b.Barrel({25, 0, 5});
    b.PointLight({21, 4, 1}, {0.7f, 0.85f, 1}, 4, 10).Owner().Add<Flicker>();
    site.Note({22.6f, 0.92f, 3.3f}, "biljeska_garaza", "Pročitaj raspored straže", GuardRoster);
}

void Warehouse(const HubSite& site) {
    Builder& b = site.builder;
    b.Building({.x0 = -24,
                .z0 = -24,
                .x1 = -6,
                .z1 = -10,
                .height = 6,
                .material = "zid",
                .north = {{10, 1.4f, 2.5f, 3.8f}},
                .south = {{9, 2, 0, 2.4f}}});
    b.Trim({-15, 6.35f, -17}, {18.6f, 0.4f, 14.6f}, "beton_tamni");
    WarehouseEntrance(site);
    WarehouseClimb(b);
    WarehouseRacks(b);
    WarehouseOffice(site);
    WarehouseLighting(site);
}

void ApartmentBlock(const HubSite& site) {
    Builder& b = site.builder;
    // A closed shell without openings. The windows and the entrance below are flat pieces set just
    // in front of the south wall at z = -18.
    b.Building({.x0 = 8, .z0 = -30, .x1 = 22, .z1 = -18, .height = 9, .material = "cigla"});
    b.Trim({15, 9.35f, -24}, {14.6f, 0.4f, 12.6f}, "beton_tamni");
    for (const float x : {10.0f, 13.0f, 16.0f, 19.0f}) {
        for (const float y : {1.8f, 4.8f, 7.6f}) {
            // Takes one draw per window, column by column. Adding or removing a window shifts the
            // draws of whatever is built afterwards from the same seed.
            b.Trim({x, y, -17.84f}, {1.2f, 1.4f, 0.05f}, Random::Chance(LitFlatChance) ? "svjetlo" : "staklo");
            b.Trim({x, y - 0.78f, -17.8f}, {1.45f, 0.12f, 0.25f}, "beton");
        }
    }
    for (const float x : {8.15f, 21.85f}) b.Cylinder({x, 4.5f, -17.75f}, 0.07f, 9, "metal_tamni", false);
    b.Box({15, 1.1f, -17.78f}, {1.6f, 2.2f, 0.1f}, "metal_tamni");
    Usable::Create(site.node, "stambena_vrata", {15, 1, -17.4f}, "Pokušaj otvoriti ulaz", TryWalledUpDoor);
}

void BoilerHouse(const HubSite& site) {
    Builder& b = site.builder;
    b.Building(
        {.x0 = -30, .z0 = -2, .x1 = -22, .z1 = 10, .height = 5, .material = "cigla", .east = {{6, 1.4f, 0, 2.2f}}});
    // Spans 4.5 to 13.5 m, so its foot is sunk below the 5 m top of the walls, and the smoke
    // starts 0.1 m above its rim.
    b.Cylinder({-28, 9, 8}, 0.7f, 9, "cigla");
    Atmosphere::Smoke(site.node, {-28, 13.6f, 8}, site.low, 2.2f);
    b.Barrel({-24, 0, 1});
    b.Box({-27, 1.2f, 4}, {3, 2.4f, 2}, "rdja", {.surface = "metal"});  // boiler
    b.PointLight({-26, 2.5f, 4}, {1, 0.4f, 0.2f}, 3, 6);
}

}  // namespace mt::Compound
