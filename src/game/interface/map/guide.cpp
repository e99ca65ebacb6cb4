#include "game/interface/map/guide.h"

#include <array>

#include "game/core/state/game_state.h"
#include "game/interface/map/map_data.h"

namespace mt {
namespace {

struct Direction {
    std::string_view item;
    std::string_view text;
    Vec3 pos;
    std::string_view doneFlag{};  ///< Without one, the step is done while the item is held.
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
              .text = "Skladište (istočno od vatre): otključaj željezna vrata (E) i pretraži police u dnu hale",
              .pos = {-15, 0, -10}},
};

/// Clockwise on the map, from north (-z). Facing north, +x lies on the left, as it does on the map: it is west.
constexpr std::array CompassWords{"sjever", "sjeverozapad", "zapad", "jugozapad",
                                  "jug",    "jugoistok",    "istok", "sjeveroistok"};
constexpr float DegreesPerWord = 360.0f / CompassWords.size();
constexpr float HereRadius = 3;

}  // namespace

std::vector<Guide::Step> Guide::Steps(const Objective& objective) {
    std::vector<Step> steps;
    for (const auto& [item, text, pos, doneFlag] : Directions) {
        if (item != objective.item) continue;
        steps.push_back({text, pos, doneFlag.empty() ? GameState::Has(item) : GameState::Flag(doneFlag)});
    }
    return steps;
}

std::optional<Guide::Step> Guide::Next(const Objective& objective, Vec3 from) {
    std::optional<Step> nearest;
    for (const Step& step : Steps(objective)) {
        if (!step.done && (!nearest || Distance(step.pos, from) < Distance(nearest->pos, from))) nearest = step;
    }
    return nearest;
}

std::string_view Guide::Compass(Vec3 from, Vec3 to) {
    if (FlatDistance(from, to) < HereRadius) return "ovdje";
    const float bearing = Wrap(MapData::MapAngle(to - from), 360);
    return CompassWords[RoundToInt(bearing / DegreesPerWord) % CompassWords.size()];
}

}  // namespace mt
