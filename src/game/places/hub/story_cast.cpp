/*
 * Puts Mirza, Lejla and the enemies under the level's node, in that order. The enemies come from a
 * table of posts with a uid, a patrol route and some optional fields, and each post is handed to
 * Enemy::Place without a test of the game state here.
 */
#include "game/places/hub/story_cast.h"

#include "engine/scene/node.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/people/lejla.h"
#include "game/characters/people/mirza.h"
#include "game/places/hub/level01.h"

namespace mt {
namespace {

// The uids lejla_0 to lejla_2 are the endings of the porazen_ flags that QuestWatcher waits for,
// so rename them in both places. A row that skips a field, as strazar_garaza does with type, has
// to name its fields.
const EnemyPost Posts[] = {
    // The city
    {"tezak_prodavnica", "Teški", {{22, 0, -104}, {28, 0, -94}, {16, 0, -94}}},
    {"lejla_0", "Lovac", {{-18, 0, -95}, {-12, 0, -86}, {-12, 0, -114}}},
    {"lejla_1", "Lovac", {{-15, 0, -101}, {-12, 0, -86}, {-12, 0, -114}}},
    {"lejla_2", "Lovac", {{-12, 0, -107}, {-12, 0, -86}, {-12, 0, -114}}},
    {"grad_1", "Stražar", {{3, 0, -70}, {3, 0, -118}, {30, 0, -120}}},
    {"grad_2", "Stražar", {{-3, 0, -140}, {-40, 0, -120}, {-3, 0, -122}}},
    {.uid = "metro_cuvar", .type = "Teški", .patrol = {{-6, 0, -158}, {6, 0, -158}}, .start = Vec3{0, 0, -158}},
    // The industrial zone
    {.uid = "komandant",
     .type = "Komandant",
     .patrol = {{110, 0, -2}, {95, 0, 8}, {90, 0, -8}},
     .dropItem = "osigurac"},
    {"fabrika_1", "Stražar", {{88, 0, 10}, {120, 0, 10}}},
    {"kamp_1", "Stražar", {{62, 0, 36}, {75, 0, 52}}},
    {"kamp_2", "Stražar", {{70, 0, 45}, {56, 0, 54}}},
    {"kamp_3", "Lovac", {{76, 0, 32}, {90, 0, 40}, {76, 0, 55}}},
    // The forest
    {"suma_1", "Lovac", {{-85, 0, 30}, {-110, 0, 40}, {-110, 0, 10}}},
    {"suma_2", "Lovac", {{-88, 0, 10}, {-70, 0, 0}, {-60, 0, 20}}},
    // The compound
    {.uid = "strazar_garaza", .patrol = {{16, 0, 2}, {22, 0, 1}, {12, 0, 8}, {9, 0, -3}}, .dropItem = "zavoj"},
};

void PlaceMirza(Level01& level) {
    NpcMirza& mirza = level.Owner().AddChild("Mirza", {-6.5f, 0.05f, 7.5f}).Add<NpcMirza>();
    mirza.route = {{-6.5f, 0, 7.5f}, {-3.5f, 0, 3.5f}, {-8, 0, 3}};
    // The HUD and the camera node are read from the level here, so both must be set before
    // PlaceStoryCast runs.
    mirza.hud = level.hud;
    mirza.cinematic = level.cinematicMirza;
}

}  // namespace

void PlaceStoryCast(Level01& level) {
    PlaceMirza(level);
    level.Owner().AddChild("Lejla", {-30, 0.05f, -100}).Add<NpcLejla>();
    for (const EnemyPost& post : Posts) Enemy::Place(level.Owner(), post);
}

}  // namespace mt
