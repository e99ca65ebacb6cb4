/*
 * Furnishes the driving school, the hotel, the police station and the guard agency. Each function
 * sets out furniture and signs and adds one clerk, whose talk callback leads to Autoskola,
 * Services or Security. The helpers build single pieces from a position or an index, so the
 * spacing of a row is found in the helper or in the loop that calls it. Only the hotel draws its
 * clerk with DrawPerson; the others have fixed titles.
 */
#include "engine/base/text.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/law/security.h"
#include "game/activities/law/services.h"
#include "game/places/interiors/room.h"

namespace mt::Furnish {
namespace {

struct RoadSign {
    std::string_view text;
    Color color;
};

constexpr RoadSign RoadSigns[] = {
    {"STOP", {1, 0.25f, 0.2f}}, {"50", Colors::White}, {"USTUPI", {1, 0.85f, 0.3f}}, {"PJEŠACI", {0.4f, 0.75f, 1}}};

void PupilDesk(Room& room, float x, float z) {
    room.Furniture({x, 0.72f, z}, {1.5f, 0.06f, 0.8f}, {0.55f, 0.4f, 0.25f});
    // The legs are 0.72 m tall and so end inside the top, which spans 0.69 to 0.75.
    for (const float leg : {x - 0.65f, x + 0.65f}) {
        room.Furniture({leg, 0.36f, z}, {0.08f, 0.72f, 0.7f}, {0.2f, 0.2f, 0.22f});
    }
    room.Screen({x, 1, z + 0.18f}, {0.6f, 0.38f, 0.04f}, {0.3f, 0.55f, 0.95f});
}

void Blackboard(Room& room) {
    room.Decor({-1, 1.9f, room.hd - 0.05f}, {7, 1.7f, 0.05f}, {0.12f, 0.3f, 0.2f}, 0.2f);
    for (int i = 0; i < std::ssize(RoadSigns); ++i) {
        const auto& [text, color] = RoadSigns[i];
        // The signs stand at x -3.8, -2, -0.2 and 1.6, inside the board's -4.5 to 2.5; a fifth at
        // 3.4 would miss it. The text is 0.1 m from the wall, just clear of the board's face at
        // 0.075.
        room.Caption({.text = text,
                      .position = {1.8f * i - 3.8f, 1.9f, room.hd - 0.1f},
                      .yaw = 180,
                      .color = color,
                      .size = 0.045f,
                      .name = "znak"});
    }
}

// The sofa's back is on its positive z side, so it faces the low table, with 0.35 m between the
// two.
void Lounge(Room& room, float x) {
    room.Furniture({x, 0.28f, 2.5f}, {2.2f, 0.56f, 0.9f}, {0.55f, 0.18f, 0.2f});
    room.Furniture({x, 0.7f, 2.9f}, {2.2f, 0.7f, 0.2f}, {0.5f, 0.15f, 0.18f});
    room.Furniture({x, 0.2f, 1.4f}, {1, 0.4f, 0.6f}, {0.3f, 0.22f, 0.15f});
}

void HotelRoomDoor(Room& room, int index) {
    // Index 0 to 3 gives z -3.5, -1.3, 0.9 and 3.1, and the numbers 101 to 104. Each door is 1 m
    // wide, which leaves 1.2 m of wall between them.
    const float z = 2.2f * index - 3.5f;
    room.Decor({0.06f - room.hw, 1.1f, z}, {0.06f, 2.2f, 1}, {0.35f, 0.22f, 0.12f});
    room.Caption({.text = std::to_string(101 + index),
                  .position = {0.12f - room.hw, 1.8f, z},
                  .yaw = 90,
                  .color = {1, 0.9f, 0.5f},
                  .size = 0.04f,
                  .name = "broj"});
}

void Cell(Room& room) {
    // Bars 0.05 m thick at every 0.3 m leave gaps of 0.25 m. They run from hw - 3.2 to hw - 0.8,
    // and the cot stands 1.8 m behind them.
    for (int bar = 0; bar < 9; ++bar) {
        room.Furniture({room.hw - 3.2f + 0.3f * bar, 1.2f, 3.2f - room.hd}, {0.05f, 2.4f, 0.05f},
                       {0.15f, 0.15f, 0.17f});
    }
    room.Furniture({room.hw - 1.6f, 0.3f, 1.4f - room.hd}, {1.8f, 0.6f, 0.8f}, {0.35f, 0.35f, 0.38f});  // cot
}

void GuardPoster(Room& room, int guards) {
    // The count starts at 1, so the first poster is at 2 - hw and the third 4.4 m further on.
    const float x = 2 - room.hw + 2.2f * (guards - 1);
    room.Decor({x, 1.2f, room.hd - 0.08f}, {1.1f, 1.9f, 0.04f}, {0.08f, 0.08f, 0.1f}, 0.2f);
    // One guard takes the singular; the other form fits two and three, the only other counts that
    // Agency asks for.
    const std::string caption = std::to_string(guards) + (guards == 1 ? " ČUVAR" : " ČUVARA");
    room.Caption({.text = caption,
                  .position = {x, 2.3f, room.hd - 0.12f},
                  .yaw = 180,
                  .color = {0.9f, 0.9f, 0.5f},
                  .size = 0.04f,
                  .name = "cuvar"});
}

}  // namespace

void School(Room& room) {
    for (const float z : {0.6f, 2.8f}) {
        // Desks 1.5 m wide at every 2.4 m leave aisles of 0.9 m between the columns.
        for (int column = 0; column < 3; ++column) PupilDesk(room, 2.2f - room.hw + 2.4f * column, z);
    }
    Blackboard(room);
    // Only the first desk of the row at z 0.6 gets a use point, half a metre in front of its edge,
    // so the exam is taken at one place in the room.
    room.UsePoint("au_terminal", {2.2f - room.hw, 1, -0.3f}, "Teorijski ispit na računaru",
                  [](PlayerController&) { Autoskola::TheoryTerminal(); });
    room.Furniture({room.hw - 1.2f, 0.5f, -1}, {1.4f, 1, 0.8f}, {0.3f, 0.25f, 0.2f});  // the teacher's desk
    room.AddClerk({.position = {room.hw - 1.2f, 0, 0.1f},
                   .yaw = 180,
                   .title = "Senad (instruktor)",
                   .prompt = "Razgovaraj s instruktorom",
                   .talk = Autoskola::Talk,
                   .marker = "!"});
}

void Hotel(Room& room) {
    room.Furniture({room.hw - 2.2f, 0.55f, 0.5f}, {1.2f, 1.1f, 4}, {0.35f, 0.22f, 0.15f});  // reception
    room.Decor({room.hw - 2.2f, 1.2f, 0.5f}, {0.5f, 0.2f, 0.7f}, {0.12f, 0.12f, 0.14f});
    for (const float x : {2.6f, 6.0f}) Lounge(room, x - room.hw);
    for (int i = 0; i < 4; ++i) HotelRoomDoor(room, i);
    for (const float plant : {1.2f, 7.2f}) {
        room.Furniture({plant - room.hw, 0.5f, 1 - room.hd}, {0.5f, 1, 0.5f}, {0.2f, 0.45f, 0.2f});
    }
    Signs::Add(room.Root(), {.text = Text::Upper(room.name),
                             .position = {0, 2.6f, room.hd - 0.1f},
                             .yaw = 180,
                             .color = {0.9f, 0.7f, 1},
                             .size = 0.07f,
                             .name = "natpis_hotela"});

    const Person receptionist = room.DrawPerson(0.6);
    // The talk callback keeps its own copy of the name as a string, since it runs when the player
    // talks to the clerk, after this function has returned.
    room.AddClerk({.position = {room.hw - 3.2f, 0, 0.5f},
                   .yaw = 90,
                   .title = receptionist.Title("recepcioner", "ka"),
                   .prompt = "Iznajmi sobu",
                   .talk = [name = std::string(room.name)](PlayerController&) { Services::HotelTalk(name); },
                   .female = receptionist.female,
                   .marker = "H"});
}

void Station(Room& room) {
    room.Furniture({2, 0.55f, 1.5f}, {4, 1.1f, 1}, {0.2f, 0.25f, 0.4f});               // counter
    room.Furniture({2 - room.hw, 0.4f, -1}, {1.6f, 0.8f, 0.8f}, {0.3f, 0.3f, 0.34f});  // bench
    Cell(room);
    Signs::Add(room.Root(), {.text = "POLICIJA",
                             .position = {0, 2.5f, room.hd - 0.1f},
                             .yaw = 180,
                             .color = {0.4f, 0.6f, 1},
                             .size = 0.09f,
                             .name = "natpis_stanice"});
    Clerk& officer = room.AddClerk({.position = {2, 0, 2.4f},
                                    .yaw = 180,
                                    .title = "Dežurni policajac",
                                    .prompt = "Razgovaraj s dežurnim",
                                    .talk = [](PlayerController&) { Services::PoliceTalk(); },
                                    .marker = "!"});
    // Clerk::Start reads the colour on the first frame, so setting it straight after AddClerk is
    // in time and replaces the one the clerk came with.
    officer.cloth = {0.12f, 0.2f, 0.5f};
}

void Agency(Room& room) {
    room.Furniture({2, 0.5f, 1.2f}, {3.6f, 1, 1}, {0.15f, 0.15f, 0.18f});  // desk
    // The loop variable is the number of guards printed on the poster as well as its place in the
    // row, hence 1 to 3 and not 0 to 2.
    for (int guards = 1; guards <= 3; ++guards) GuardPoster(room, guards);
    room.Caption({.text = "AGENCIJA ČUVAR\nosiguranje · tjelohranitelji",
                  .position = {0, 2.7f, 0.2f - room.hd},
                  .color = {0.85f, 0.85f, 0.9f},
                  .size = 0.06f,
                  .name = "natpis_agencije"});
    Clerk& manager = room.AddClerk({.position = {2, 0, 2.1f},
                                    .yaw = 180,
                                    .title = "Menadžer agencije",
                                    .prompt = "Iznajmi osiguranje",
                                    .talk = [](PlayerController&) { Security::Talk(); },
                                    .marker = "!"});
    manager.cloth = {0.1f, 0.1f, 0.12f};
}

}  // namespace mt::Furnish
