/*
 * Furnishes a home with a sofa corner, perhaps a resident, a kitchen, a bed and a computer. Most
 * positions are offsets from plus or minus hw and hd, so the pieces follow the size of the room.
 * The steps draw from room.random in turn, so an added, dropped or moved draw changes what the
 * later steps get. Coffee and food are limited to one gift by flags made from room.seed.
 */
#include <fmt/format.h>

#include "engine/base/random.h"
#include "game/activities/shops/pc.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/room.h"

namespace mt::Furnish {
namespace {

constexpr double ChanceOfResident = 0.75;

constexpr std::string_view SmallTalk[] = {
    "Dobro došao, sjedi! Šta te dovodi?",
    "Ne viđa se često gost u ovo doba.",
    "Pazi se vani, stražari svuda kruže.",
    "Moj komšija kaže da je u kladionici dobio 200 KM. Ne vjerujem mu.",
};

/// True once in a play-through for each home.
bool FirstTime(std::string_view what, int seed) {
    // Testing also records: insert adds a flag such as kafa_42 and reports whether it was new.
    // Call it only at the moment the gift is given, or the gift is lost.
    return GameState::Flags.insert(fmt::format("{}_{}", what, seed)).second;
}

void LivingCorner(Room& room) {
    const float wall = -room.hw;
    const Color sofa{0.35f + 0.3f * room.random.NextFloat(), 0.2f, 0.18f};
    room.Furniture({wall + 1.2f, 0.25f, 0.5f}, {1, 0.5f, 2.6f}, sofa);
    room.Furniture({wall + 0.75f, 0.65f, 0.5f}, {0.25f, 0.8f, 2.6f}, sofa);
    room.Furniture({wall + 2.6f, 0.22f, 0.5f}, {0.9f, 0.44f, 1.4f}, {0.4f, 0.28f, 0.16f});  // coffee table
    room.Decor({wall + 2.4f, 0.01f, 0.5f}, {3, 0.02f, 3.4f}, {0.55f, 0.12f, 0.1f}, 0.1f);   // rug
    room.Furniture({wall + 4.6f, 0.3f, 0.5f}, {0.5f, 0.6f, 1.8f}, {0.15f, 0.12f, 0.1f});    // television stand
    room.builder.Trim({wall + 4.6f, 1.15f, 0.5f}, {0.08f, 0.7f, 1.3f}, "metal_tamni");
    // The screen sits 0.05 m nearer to the sofa than the middle of the dark panel, which puts it
    // on the face that the sofa looks at.
    room.Screen({wall + 4.55f, 1.15f, 0.5f}, {0.02f, 0.62f, 1.2f}, {0.35f, 0.55f, 0.9f});
}

void Resident(Room& room) {
    const Person resident = room.DrawPerson(0.5);
    // The callback runs after furnishing is over, so it captures the name and the seed and not the
    // room. Small talk is picked from the shared Random, which leaves room.random untouched.
    const auto talk = [name = resident.name, seed = room.seed](PlayerController&) {
        if (!FirstTime("kafa", seed)) return GameState::Say(fmt::format("{}: {}", name, Random::Pick(SmallTalk)));
        GameState::Say(fmt::format("{}: Evo ti kafa, taman skuhana!", name));
        GameState::AddItem("kafa");
    };
    room.AddClerk({.position = {2.6f - room.hw, 0, -0.9f},
                   .title = std::string(resident.name),
                   .prompt = fmt::format("Razgovaraj: {}", resident.name),
                   .talk = talk,
                   .female = resident.female});
}

void Kitchen(Room& room) {
    room.Furniture({room.hw - 0.4f, 0.45f, room.hd - 2.2f}, {0.7f, 0.9f, 3}, {0.85f, 0.85f, 0.82f});
    room.Furniture({room.hw - 0.45f, 0.95f, room.hd - 4.2f}, {0.8f, 1.9f, 0.8f}, {0.92f, 0.92f, 0.94f});  // fridge
    // Chosen while furnishing and not when the fridge is opened, so the number of draws does not
    // depend on what the player does.
    const std::string_view food = room.random.NextUnit() < 0.5 ? "sendvic" : "burek";
    const auto open = [food, seed = room.seed](PlayerController&) {
        if (!FirstTime("frizider", seed)) return GameState::Say("Frižider je prazan.");
        GameState::AddItem(food);
    };
    room.UsePoint(fmt::format("fr{}", room.seed), {room.hw - 1.1f, 1, room.hd - 4.2f}, "Otvori frižider", open);
}

// Has no FirstTime check, unlike the coffee and the fridge, so the bed works on every use.
void Rest(PlayerController& player) {
    GameState::Heal(GameState::MaxHealth());
    player.stamina = GameState::MaxStamina();
    GameState::Say("Odmorio si se. Zdravlje i snaga su puni.");
}

void Bed(Room& room) {
    room.Furniture({room.hw - 1.3f, 0.3f, 1.6f - room.hd}, {1.8f, 0.5f, 2.2f}, {0.3f, 0.25f, 0.2f});
    room.Decor({room.hw - 1.3f, 0.6f, 1.7f - room.hd}, {1.7f, 0.12f, 2}, {0.85f, 0.85f, 0.9f});
    // The bed's side is 2.2 m from the wall, so this point at 2.4 m lies just beside it.
    room.UsePoint(fmt::format("kr{}", room.seed), {room.hw - 2.4f, 0.6f, 1.6f - room.hd}, "Lezi i odmori se", Rest);
}

void Computer(Room& room) {
    room.Furniture({0.5f, 0.38f, room.hd - 0.6f}, {1.6f, 0.76f, 0.7f}, {0.35f, 0.24f, 0.15f});
    room.Screen({0.5f, 1.05f, room.hd - 0.75f}, {0.7f, 0.42f, 0.05f}, {0.35f, 0.6f, 1});
    room.UsePoint(fmt::format("pc{}", room.seed), {0.5f, 1, room.hd - 1.5f}, "Koristi računar",
                  [](PlayerController&) { Pc::Open(); });
}

}  // namespace

void Home(Room& room) {
    LivingCorner(room);
    if (room.random.NextUnit() < ChanceOfResident) Resident(room);
    Kitchen(room);
    Bed(room);
    Computer(room);
}

}  // namespace mt::Furnish
