/*
 * Puts the compound together around the camp, the courtyard and the road to the city gate, then
 * adds the pickups and zones. Build calls the parts in turn and passes the same HubSite to those
 * that need more than its builder. The parts defined here place their props at written
 * coordinates, and tie some of them to play: a car that can be searched, a camera that the level
 * keeps, and a gate with a hint in front of it.
 */
#include "game/places/hub/compound.h"

#include "engine/scene/node.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/trigger_zone.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/places/hub/level01.h"

namespace mt::Compound {
namespace {

// The first text may repeat, but the second differs in every row: the three "baterija" are b1, b2
// and b3.
constexpr PickupSpot Items[] = {
    {"konzerva", "k1", {9, 0.9f, 35}},
    {"baterija", "b1", {0, 2, 37.3f}},
    {"voda", "v1", {-9.5f, 0, 26}},
    {"kljuc_skladista", "kljuc", {23.6f, 0.9f, 3.5f}},
    {"klijesta", "alat1", {24.8f, 2.4f, -2.5f}},
    {"baterija", "b2", {-27, 0, 7.5f}},
    {"zavoj", "z1", {-8.2f, 0.9f, -22.5f}},
    {"dokumenti_projekta", "dokumenti", {-8.8f, 0.9f, -22.4f}},
    {"baterija", "b3", {-21.5f, 0, -14}},
    {"konzerva", "k2", {17.5f, 0, 12.8f}},
    {"voda", "v2", {-2, 0, -36}},
};

constexpr NamedZone Zones[] = {
    {"Stara Hala", {0, 2, 30}, {24, 4, 16}},       {"Dvorište", {-2, 2, 4}, {20, 4, 16}},
    {"Garaža sektora B", {20, 2, 0}, {12, 4, 12}}, {"Skladište SKL-3", {-15, 2, -17}, {18, 4, 14}, "u_skladistu"},
    {"Kotlovnica", {-25, 2, 4}, {8, 4, 12}},
};

// Gives its rewards on every call and keeps no record of them, so any limit on searching has to
// come from the caller.
bool SearchCar(PlayerController& /*player*/) {
    GameState::AddItem("baterija");
    GameState::AddItem("tablica");
    GameState::AddXp(10, "pretraga");
    return true;
}

void HintAtTheGate() {
    // Asked at each call, so the hint can be repeated until the flag is set, and stops after that.
    if (GameState::Flag("kapija_otvorena")) return;
    GameState::Say("Iza kapije je Centralni grad. Ključ ima Mirza — ili je HAKUJ (1).");
}

void MirzasCamp(const HubSite& site) {
    Builder& b = site.builder;
    site.CampFire({-5, 0, 6});
    b.Trim({-5, 0.92f, 6}, {0.5f, 0.06f, 0.5f}, "svjetlo");
    // Benches.
    b.Box({-7, 0.25f, 6}, {0.5f, 0.5f, 2}, "drvo");
    b.Box({-5, 0.25f, 8.2f}, {2, 0.5f, 0.5f}, "drvo");
    // A canopy on four poles.
    b.Trim({-9, 1.2f, 9}, {3, 0.05f, 3}, "tkanina");
    // The canopy is 3 by 3 around (-9, 9). The poles stand 1.4 from its middle, just inside the
    // edges, and their tops reach its height of 1.2.
    for (const float z : {7.6f, 10.4f}) {
        for (const float x : {-10.4f, -7.6f}) b.Box({x, 0.6f, z}, {0.08f, 1.2f, 0.08f}, "drvo");
    }
    // A radio on a crate.
    b.Crate({-8.5f, 0, 4.8f}, 0.6f);
    // The bottom is at 0.595, a little inside the 0.6 high crate, so that no gap shows.
    b.Trim({-8.5f, 0.72f, 4.8f}, {0.4f, 0.25f, 0.2f}, "metal_tamni");

    site.level.cinematicMirza = site.node.AddChild("FilmskaKamera_Mirza", {-2.5f, 2.1f, 3.5f});
    // Comes after the node has its place, since the direction depends on where it stands.
    site.level.cinematicMirza->LookAt({-6, 1.4f, 6.5f});
}

void Courtyard(const HubSite& site) {
    Builder& b = site.builder;
    MirzasCamp(site);
    b.Car({6, 0, 10}, 23);
    // The spot to use is separate from the car above and has its own coordinates, so moving the
    // car means moving both.
    Usable::Create(site.node, "auto_pretraga", {6.6f, 0.8f, 10.3f}, "Pretraži auto", SearchCar, true);
    b.Car({-18, 0, -4}, -69, "rdja");

    b.LampPost({4, 0, 4}, 6, true);
    // The first spot names Vec3 and so gives the list its type; the bare triples after it convert
    // to that.
    for (const Vec3& spot : {Vec3{-14, 0, 14}, {10, 0, -10}, {-3, 0, -18}}) b.LampPost(spot, 5);
    for (const Vec3& spot : {Vec3{12, 0, 14}, {12.7f, 0, 14.4f}, {-20, 0, 16}}) b.Barrel(spot);
    b.Box({18, 1.3f, 15}, {6, 2.6f, 2.4f}, "rdja", {.surface = "metal"});  // container
    b.Box({2, 0.08f, -4}, {1.2f, 0.16f, 1.2f}, "drvo");                    // hatch
}

void NorthRoad(const HubSite& site) {
    Builder& b = site.builder;
    // The posts are 0.4 thick, so their inner faces are at -3.4 and 3.4. That leaves 6.8 between
    // them, which is the width given to the gate below.
    for (const float x : {-3.6f, 3.6f}) b.Box({x, 1.6f, -44}, {0.4f, 3.2f, 0.4f}, "beton");
    Door& gate =
        Door::Create(site.node, "kapija_grada", {0, 0, -44}, 6.8f, 2.6f, "kljuc_kapije", false, {0.18f, 0.19f, 0.2f});
    gate.lockedText = "Kapija je zaključana lancem. Mirza ima ključ — ili je otvori moću HAKER (1).";
    site.Sign({"GRAD ↑\nZONA ZATVORENA", {0, 3.3f, -43.8f}, 0, {0.9f, 0.2f, 0.15f}, 0.06f});
    b.LampPost({4.5f, 0, -40}, 5, true);
    b.Car({-2.5f, 0, -33}, 160, "rdja");

    // Centred 3 south of the gate, on the compound's side, so that the hint comes before the
    // player gets there.
    TriggerZone& zone = TriggerZone::Create(site.node, {0, 2, -41}, {8, 4, 4}, "Sjeverna kapija", "kapija_grada");
    site.level.Listen(zone.Entered, HintAtTheGate);
}

}  // namespace

void Build(const HubSite& site) {
    Ground(site.builder);
    StartHall(site);
    Courtyard(site);
    Garage(site);
    Warehouse(site);
    ApartmentBlock(site);
    BoilerHouse(site);
    NorthRoad(site);
    Perimeter(site.builder);
    Nature(site);
    site.Pickups(Items);
    site.Zones(Zones);
    Details(site);
}

}  // namespace mt::Compound
