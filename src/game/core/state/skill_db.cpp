/*
 * Holds the skill table and finds a skill in it by id.
 */
#include "game/core/state/skill_db.h"

#include <algorithm>

namespace mt {

const std::vector<SkillDef>& SkillDB::Skills() {
    // Built on the first call and kept until the program ends, so the pointers that `Get` hands
    // out stay valid. A `req` must repeat the `id` of another entry exactly; a skill without one
    // leaves it empty.
    static const std::vector<SkillDef> skills{
        {.id = "istrazivanje_1",
         .branch = "ISTRAŽIVANJE",
         .name = "Oštro oko",
         .desc = "Veći domet interakcije i lakše uočavanje predmeta."},
        {.id = "istrazivanje_2",
         .branch = "ISTRAŽIVANJE",
         .name = "Lagan korak",
         .desc = "+10% brzina kretanja.",
         .req = "istrazivanje_1"},
        {.id = "kondicija_1",
         .branch = "KONDICIJA",
         .name = "Izdržljivost",
         .desc = "+30% izdržljivosti (duži sprint)."},
        {.id = "kondicija_2",
         .branch = "KONDICIJA",
         .name = "Brzi oporavak",
         .desc = "+50% brži oporavak izdržljivosti.",
         .req = "kondicija_1"},
        {.id = "tehnika_1",
         .branch = "TEHNIKA",
         .name = "Obijanje brava",
         .desc = "Možeš otvoriti jednostavne brave bez ključa."},
        {.id = "tehnika_2",
         .branch = "TEHNIKA",
         .name = "Snažan udarac",
         .desc = "+40% štete u borbi.",
         .req = "tehnika_1"},
    };
    return skills;
}

// A plain search from the front, which is enough for a table this short. The id must match to the
// letter.
const SkillDef* SkillDB::Get(std::string_view id) {
    const auto found = std::ranges::find(Skills(), id, &SkillDef::id);
    return found == Skills().end() ? nullptr : &*found;
}

}  // namespace mt
