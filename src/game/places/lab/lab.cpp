/*
 * Takes the player down to the laboratory and back, borrowing `Interior` for the indoor state, the
 * return point and the teleport. `Enter` clears the old place, builds this one and calls `MoveIn`;
 * `Exit` goes through `Interior::Exit`, whose `TearDown` comes back to `Reset`.
 */
#include "game/places/lab/lab.h"

#include "engine/scene/node.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/interior.h"

namespace mt {
namespace {
constexpr Vec3 Arrival{0, 0.1f, 2.2f};
constexpr Vec3 EntranceHall{0, 0, 8};
constexpr Vec3 ChamberEntrance{0, 0, 56};
}  // namespace

void Lab::Enter(PlayerController& player) {
    if (Active || player.driving) return;
    // Calls `Lab::Reset` in turn, so `_root` and `Active` must be set after it.
    Interior::TearDown();
    _root = Node::Create("Laboratorija7", Origin);
    Build(*_root);
    Active = true;
    Interior::Name = "Laboratorija 7";
    Interior::ReturnPos = SurfaceExit;
    Interior::ReturnYaw = 180;
    Interior::MoveIn(player, Origin + Arrival, "Siđeš stepenicama u Laboratoriju 7. Hladan zrak, zujanje servera…");
    GameState::SetFlag("lab_ulaz");
}

void Lab::Exit(PlayerController& player) {
    if (Active) Interior::Exit(player);
}

void Lab::Reset() {
    Active = false;
    DestroyAndClear(_root);
}

Vec3 Lab::Target(std::string_view key) {
    if (key == "lab_kartica") return Origin + CardPos;
    if (key == "lab_dr_pobijedjen") return Origin + ChamberEntrance;
    if (key == "poglavlje_3") return Origin + TermPos;
    // An unknown key leads to the entrance hall.
    return Origin + EntranceHall;
}

}  // namespace mt
