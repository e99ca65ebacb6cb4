/*
 * Furnishes the shop, the café, the betting shop and the car dealer. Each function places its
 * stock or fixtures and a clerk, whose callback opens the matching ShopUi screen with the room's
 * name. The callbacks capture that name and never the room, because they run after furnishing is
 * over. Packs and café guests draw from room.random in the order of the code, so a change in the
 * number of draws alters what is drawn later.
 */
#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/activities/shops/betting.h"
#include "game/activities/shops/shop_ui.h"
#include "game/activities/vehicles/drivable.h"
#include "game/activities/vehicles/vehicles.h"
#include "game/characters/body/billboard.h"
#include "game/geometry/mats.h"
#include "game/geometry/proc_mesh.h"
#include "game/places/interiors/room.h"

namespace mt::Furnish {
namespace {

constexpr Color Packaging[] = {{0.9f, 0.2f, 0.15f},  {0.2f, 0.5f, 0.9f},    {0.95f, 0.8f, 0.2f},
                               {0.3f, 0.75f, 0.35f}, {0.95f, 0.95f, 0.95f}, {0.6f, 0.35f, 0.15f}};

constexpr std::string_view CafeTalk[] = {
    "Gost: Čuo si za onu zvijezdu s obezbjeđenjem? Ne daju nikom blizu!",
    "Gost: Najbolji burek je u pekari kod kapije.",
    "Gost: Ako tražiš posao, pitaj ljude s uzvičnikom iznad glave.",
};
constexpr std::string_view FanTalk[] = {"Navijač: Ajmooo! Samo još jedan gol i tiket je prošao!"};

/// Runs along z, stocked on both faces.
void Shelf(Room& room, Vec3 foot, float length) {
    constexpr float Spacing = 0.28f, Face = 0.28f;
    room.Furniture(Above(foot, 0.9f), {0.5f, 1.8f, length}, {0.75f, 0.75f, 0.78f});
    ProcMesh products;
    // The tallest pack is 0.33 m, so one on the level at 0.45 ends at 0.78, below the next at
    // 0.95, and one at 1.45 ends at 1.78, just under the shelf's top at 1.8.
    for (const float level : {0.45f, 0.95f, 1.45f}) {
        // Packs start 0.2 m from one end and stop before the last 0.1 m, so at 0.14 m deep they do
        // not overhang. Each step makes two draws, so a longer shelf also changes the stock of the
        // shelves after it.
        for (float along = 0.2f - length / 2; along < length / 2 - 0.1f; along += Spacing) {
            const MaterialPtr pack = Mats::Solid(room.random.Pick(Packaging), 0.4f);
            const float height = 0.18f + 0.15f * room.random.NextFloat();
            // Both faces show the same pack. It spans 0.18 to 0.38 m from the middle, partly sunk
            // into the shelf, whose face is at 0.25.
            for (const float x : {Face, -Face}) {
                products.Box(pack, foot + Vec3{x, level + height / 2, along}, {0.2f, height, 0.14f});
            }
        }
    }
    products.Build("proizvodi", room.Root(), false);
}

void CafeTable(Room& room, float x, float z) {
    room.Furniture({x, 0.38f, z}, {1, 0.06f, 1}, {0.45f, 0.3f, 0.18f});
    room.Furniture({x, 0.18f, z}, {0.15f, 0.36f, 0.15f}, {0.2f, 0.15f, 0.1f});
    for (const float chair : {x - 0.85f, x + 0.85f}) {
        room.Furniture({chair, 0.25f, z}, {0.45f, 0.5f, 0.45f}, {0.35f, 0.22f, 0.12f});
    }
}

/// Shows the odds as they were when the player came in. It is kept dim, or the glow would swallow the text.
void MatchScreen(Room& room, int index) {
    // Screens 2.2 m wide at every 2.6 m leave 0.4 m between them.
    const float x = 2.2f - room.hw + 2.6f * index;
    room.Screen({x, 2.1f, room.hd - 0.05f}, {2.2f, 1.25f, 0.06f}, {0.06f, 0.22f, 0.1f});
    // The index must be below the number of matches; Bookie asks for 0, 1 and 2, so at least three
    // have to exist.
    const Betting::Match& match = Betting::Matches()[index];
    const std::string text = fmt::format("{}\n– {} –\n1 {}  X {}  2 {}", match.a, match.b, Text::Fixed(match.o1, 2),
                                         Text::Fixed(match.ox, 2), Text::Fixed(match.o2, 2));
    room.Caption({.text = text,
                  .position = {x, 2.1f, room.hd - 0.1f},
                  .yaw = 180,
                  .color = Colors::White,
                  .size = 0.022f,
                  .name = "ekran"});
}

void SlotMachine(Room& room, int index) {
    const float x = 0.6f - room.hw;
    const float z = 1.6f * index - 1.5f;
    room.Furniture({x, 0.9f, z}, {0.7f, 1.8f, 1}, {0.5f, 0.1f, 0.4f});
    room.Screen({x + 0.36f, 1.25f, z}, {0.02f, 0.5f, 0.7f}, {1, 0.75f, 0.2f});
    // The index in the id keeps the two machines apart. The 5 KM is plain text and is not read
    // from ShopUi, so a new price has to be written here too.
    room.UsePoint(fmt::format("aparat{}", index), {x + 0.9f, 1, z}, "Igraj na aparatu (5 KM)",
                  [](PlayerController&) { ShopUi::Slot(); });
}

/// It can be neither driven nor pushed.
void DisplayCar(Room& room, int index) {
    const CarForSale& offer = CarsForSale[index];
    const Vec3 spot{3.5f - room.hw + 4.8f * index, 0, 1.5f};
    Node& car = Vehicles::Build(room.builder, spot, 25, "auto", offer.type, 1000 + index);
    // Vehicles::Build makes a working vehicle, so these parts are taken off again. The results of
    // Get are used without a test, so the vehicle of each type in CarsForSale must come with all
    // three.
    car.Get<Drivable>()->Destroy();
    car.Get<NavObstacle>()->Destroy();
    car.Get<RigidBody>()->Destroy();
    // The label belongs to the room's root and not to the car, so it takes its place from the same
    // spot, 2.6 m up.
    Billboard::AddLabel(room.Root(), "cijena", Above(spot, 2.6f),
                        {.text = fmt::format("{}\n{} KM", offer.name, offer.price),
                         .characterSize = 0.04f,
                         .fontSize = 48,
                         .color = {0.5f, 0.85f, 1}});
}

}  // namespace

void Shop(Room& room) {
    // Shelves stand 3.2 m apart and packs reach 0.38 m out on both faces, which leaves aisles of
    // 2.44 m.
    for (int i = 0; i < 3; ++i) Shelf(room, {3 - room.hw + 3.2f * i, 0, 1}, 4.5f);
    room.Furniture({room.hw - 2, 0.5f, -1}, {1.2f, 1, 3}, {0.35f, 0.25f, 0.18f});             // counter
    room.Decor({room.hw - 2, 1.15f, -1.6f}, {0.5f, 0.3f, 0.4f}, {0.15f, 0.15f, 0.17f});       // till
    room.Furniture({room.hw - 0.5f, 1, room.hd - 2}, {0.8f, 2, 2.5f}, {0.85f, 0.9f, 0.95f});  // drinks fridge

    const Person keeper = room.DrawPerson(0.6);
    room.AddClerk({.position = {room.hw - 1, 0, -1},
                   .yaw = -90,
                   .title = keeper.Title("prodavač", "ica"),
                   .prompt = "Kupi nešto",
                   .talk = [name = room.name](PlayerController&) { ShopUi::Shop(name, ShopItems); },
                   .female = keeper.female});
}

void Cafe(Room& room) {
    const float width = 2 * room.hw;
    room.Furniture({0, 0.55f, room.hd - 1.2f}, {0.6f * width, 1.1f, 0.8f}, {0.3f, 0.18f, 0.1f});  // bar
    // Bar and bottles scale with the width: the bottles sit at -0.25 to 0.23 of it, within the
    // bar's -0.3 to 0.3.
    for (int bottle = 0; bottle < 5; ++bottle) {
        room.Decor({(0.12f * bottle - 0.25f) * width, 1.6f, room.hd - 0.25f}, {0.3f, 0.5f, 0.2f},
                   {0.2f + 0.12f * bottle, 0.4f, 0.2f});
    }

    const Person waiter = room.DrawPerson(0.4);
    room.AddClerk({.position = {0, 0, room.hd - 2},
                   .yaw = 180,
                   .title = waiter.Title("konobar", "ica"),
                   .prompt = "Naruči",
                   .talk = [name = room.name](PlayerController&) { ShopUi::Shop(name, CafeItems); },
                   .female = waiter.female});

    // Two columns of two tables, with one guest for each column, near the table at z -1.
    for (const float x : {2.5f - room.hw, 6.5f - room.hw}) {
        for (const float z : {-1.0f, 2.0f}) CafeTable(room, x, z);
        room.AddGuest({x + 0.9f, 0, -1.6f}, room.random.NextUnit() < 0.5, CafeTalk);
    }
}

void Bookie(Room& room) {
    room.Furniture({room.hw - 1.8f, 0.55f, 0}, {1, 1.1f, 3.4f}, {0.15f, 0.35f, 0.2f});  // counter
    for (int i = 0; i < 3; ++i) MatchScreen(room, i);
    for (int i = 0; i < 2; ++i) SlotMachine(room, i);

    const Person bookmaker = room.DrawPerson(0.5);
    room.AddClerk({.position = {room.hw - 0.9f, 0, 0},
                   .yaw = -90,
                   .title = bookmaker.Title("kladioničar", "ka"),
                   .prompt = "Uplati tiket",
                   .talk = [name = room.name](PlayerController&) { ShopUi::Bets(name); },
                   .female = bookmaker.female});
    room.AddGuest({-0.5f, 0, 1.5f}, false, FanTalk);
}

void Dealer(Room& room) {
    // The first car stands 3.5 m in from -hw and each further one 4.8 m on, so a longer list needs
    // a wider room: a third car would be at 13.1 m.
    for (int i = 0; i < std::ssize(CarsForSale); ++i) DisplayCar(room, i);
    room.Decor({0, 0.01f, 1.5f}, {2 * room.hw - 2, 0.02f, 5}, {0.85f, 0.85f, 0.88f}, 0.85f);  // platform
    room.Furniture({room.hw - 2.5f, 0.5f, 3 - room.hd}, {2.4f, 1, 1}, {0.2f, 0.25f, 0.35f});  // desk

    const Person seller = room.DrawPerson(0.4);
    // The desk ends at 3.5 - hd, so the seller stands 0.3 m behind it and faces across it.
    room.AddClerk({.position = {room.hw - 2.5f, 0, 3.8f - room.hd},
                   .yaw = 180,
                   .title = seller.Title("prodavač auta"),
                   .prompt = "Kupi auto",
                   .talk = [name = room.name](PlayerController&) { ShopUi::CarShop(name); },
                   .female = seller.female});
}

}  // namespace mt::Furnish
