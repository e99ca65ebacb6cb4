/*
 * Turns an item objective into written steps with a position and a done state, and names the
 * compass direction between two points. `Steps` picks the matching entries of the fixed table and
 * reads progress from `GameState` at each call, so no result is kept here. `Next` chooses among
 * what `Steps` returns. A step's position can depend on where the player stands, so pass the
 * current place.
 */
#include "game/interface/map/guide.h"

#include <array>
#include <optional>

#include "engine/base/bounds.h"
#include "game/core/state/game_state.h"
#include "game/interface/map/map_data.h"

namespace mt {
namespace {

/// A building whose door a step leads to, and the place within it that the step leads on to once the player is in.
struct Inside {
    Vec3 center, size;
    Vec3 goal;
};

struct Direction {
    std::string_view item;
    std::string_view text;
    Vec3 pos;
    // Three entries share the item `osigurac`, so holding one could not tell which step is done;
    // each of them needs its own flag.
    std::string_view doneFlag{};  ///< Without one, the step is done while the item is held.
    std::optional<Inside> inside{};
};

constexpr std::array Directions{
    Direction{.item = "osigurac",
              .text = "Osigurač 1 — šumska kolibica: izađi istočnom stazom (natpis OTVORENI SVIJET ←) do kolibe, "
                      "osigurač je na podu",
              .pos = {-100, 0.9f, 26},
              .doneFlag = "uzeto_osigurac_suma"},
    Direction{.item = "osigurac",
              .text = "Osigurač 2 — fabrika (zapad): pobijedi KOMANDANTA K. i uzmi osigurač koji ispadne",
              .pos = {110, 0, -2},
              .doneFlag = "uzeto_drop_komandant"},
    Direction{.item = "osigurac",
              .text = "Osigurač 3 — PRODAVNICA u gradu: avenija lijevo, ulaz sa strane avenije, osigurač na drvenom "
                      "stolu u dnu (čuva Teški)",
              .pos = {30, 1, -112},
              .doneFlag = "uzeto_osigurac_grad"},
    Direction{.item = "kljuc_skladista",
              .text = "Garaža (zapadno od vatre): ključ SKL-3 leži na stolu — čučni (Ctrl) i prikradi se stražaru",
              .pos = {23.6f, 0.9f, 3.5f}},
    Direction{.item = "dokumenti_projekta",
              .text = "Skladište (istočno od vatre): otključaj željezna vrata (E), dokumenti su na stolu u kancelariji "
                      "iza pregrade",
              .pos = {-15, 0, -10},
              .inside = Inside{.center = {-15, 2, -17}, .size = {18, 4, 14}, .goal = {-8.8f, 0.9f, -22.4f}}},
};

/// Clockwise on the map, from north (-z). Facing north, +x lies on the left, as it does on the map: it is west.
constexpr std::array CompassWords{"sjever", "sjeverozapad", "zapad", "jugozapad",
                                  "jug",    "jugoistok",    "istok", "sjeveroistok"};
constexpr float DegreesPerWord = 360.0f / CompassWords.size();
constexpr float HereRadius = 3;

// The door serves until `from` is inside the box, then the place within takes over. For SKL-3, a
// player at (0, 0, 0) is sent to (-15, 0, -10), and one at (-15, 1, -15) to (-8.8, 0.9, -22.4).
Vec3 Goal(const Direction& direction, Vec3 from) {
    const auto& inside = direction.inside;
    return inside && Bounds::Around(inside->center, inside->size).Contains(from) ? inside->goal : direction.pos;
}

}  // namespace

std::vector<Guide::Step> Guide::Steps(const Objective& objective, Vec3 from) {
    std::vector<Step> steps;
    for (const Direction& direction : Directions) {
        if (direction.item != objective.item) continue;
        const bool done =
            direction.doneFlag.empty() ? GameState::Has(direction.item) : GameState::Flag(direction.doneFlag);
        steps.push_back({direction.text, Goal(direction, from), done});
    }
    return steps;
}

// Empty when the item has no directions or its steps are all done, which lets `MapData::Resolve`
// go on to look for a pickup. At equal distances the earlier entry of the table stays.
std::optional<Guide::Step> Guide::Next(const Objective& objective, Vec3 from) {
    std::optional<Step> nearest;
    for (const Step& step : Steps(objective, from)) {
        if (!step.done && (!nearest || Distance(step.pos, from) < Distance(nearest->pos, from))) nearest = step;
    }
    return nearest;
}

std::string_view Guide::Compass(Vec3 from, Vec3 to) {
    if (FlatDistance(from, to) < HereRadius) return "ovdje";
    const float bearing = Wrap(MapData::MapAngle(to - from), 360);
    // Each word is centred on its bearing. 350 / 45 rounds to 8, which the remainder brings back
    // to 0, `sjever`; 90 / 45 gives 2, `zapad`.
    return CompassWords[RoundToInt(bearing / DegreesPerWord) % CompassWords.size()];
}

}  // namespace mt
