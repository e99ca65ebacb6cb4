/*
 * Plays the laboratory from its entrance to the way out, as one stretch of the script.
 * PlayLaboratory enters by the stairs and then awaits two routines in a fixed order: the guards
 * fall before the card is taken, the card opens the chamber door, and only then come the last
 * fights and the ending. Each step reads its result from the flags in GameState, so a step that
 * fails shows up in the checks of those after it.
 */
#include "engine/base/text.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/places/interiors/interior.h"
#include "game/places/lab/lab.h"
#include "game/playtest/script.h"

namespace mt::Script {
namespace {

void CheckStaff(PlaytestRunner& run) {
    const auto isStaff = [](const Enemy& enemy) { return enemy.uid.starts_with("lab_"); };
    const int staff = Enemy::All.Count(isStaff);
    // Both counts use the same uid prefix, so they can be compared directly: 7 staff with 6 on the
    // mesh fails, and so do 4 staff who all stand on it.
    const int onMesh =
        Enemy::All.Count([&](const Enemy& enemy) { return isStaff(enemy) && enemy.agent && enemy.agent->IsOnMesh(); });
    run.Check("Laboratorija 7: čuvari i šef postoje i stoje na navmeshu", staff > 4 && onMesh == staff,
              fmt::format("{} protivnika, na navmeshu: {}", staff, onMesh));
}

Routine TakeCardAndOpenChamber(PlaytestRunner& run) {
    const Ref<Pickup> card = FindByUid<Pickup>("lab_kartica_p");
    run.Check("Laboratorija 7: kartica na stolu", card.Get());
    const Ref<Door> door = FindByUid<Door>("lab_k2");
    // Has to run before the card is picked up below, for it expects the player to be without it.
    run.Check("Laboratorija 7: vrata Komore su zaključana bez kartice", door && !GameState::Has("kartica_lab"));
    for (const char* guard : {"lab_s1", "lab_s2", "lab_l1"}) co_await Defeat(guard);

    if (card) co_await Teleport(WithY(card->Position(), 0.1f) + Axis::Left * 1.8f);
    InteractWith(card.Get());
    co_await Frames(2);
    run.Check("Laboratorija 7: kartica uzeta", GameState::Has("kartica_lab"));

    if (door) co_await Teleport(Above(door->Position(), 0.1f) + Axis::Back * 1.2f);
    InteractWith(door.Get());
    // The door is looked at only after this wait, which gives it time to open.
    co_await Seconds(1.2f);
    run.Check("Laboratorija 7: kartica otvara vrata Komore", door && door->IsOpen());
}

Routine DefeatDoctorAndSilenceSiren(PlaytestRunner& run) {
    for (const char* boss : {"lab_t1", "lab_dr"}) co_await Defeat(boss);
    co_await Seconds(1);
    run.Check("Laboratorija 7: dr Halilović poražen", GameState::Flag("lab_dr_pobijedjen"));
    const std::string objective = ObjectiveInOneLine();
    run.Check("Laboratorija 7: HUD cilj u laboratoriji",
              Text::Contains(objective, "dosije") || Text::Contains(objective, "terminal"), objective);

    // Ends the story by a direct call; the three frames let it take effect before the flags are
    // read.
    Lab::Finish(true);
    co_await Frames(3);
    run.Check("Kraj igre: poglavlje 3 završeno, sirena ugašena",
              GameState::Flag("poglavlje_3") && GameState::GetQuest("glavna_3") == QuestState::Zavrsena &&
                  GameState::Flag("signal_ugasen"));
    TheHud().Close();
}

}  // namespace

Routine PlayLaboratory(PlaytestRunner& run) {
    const Ref<Usable> stairs = FindByUid<Usable>("lab_ulaz");
    // Without stairs the stretch ends here, and its later checks appear in the report neither as
    // passed nor as failed.
    if (!run.Check("Laboratorija 7: ulaz (silazak) postoji", stairs.Get())) co_return;
    co_await Teleport(WithY(stairs->Position(), 0.1f) + Axis::Forward);
    InteractWith(stairs.Get());
    co_await Seconds(1.5f);
    run.Check("Laboratorija 7: ulaz radi", Lab::Active && Interior::Inside && GameState::Flag("lab_ulaz"));

    CheckStaff(run);
    co_await TakeCardAndOpenChamber(run);
    co_await DefeatDoctorAndSilenceSiren(run);

    Lab::Exit(Player());
    co_await Seconds(1);
    // Interiors lie far below the town, so height tells them apart: a player at 0.1 is back, one
    // at -2500 is not.
    run.Check("Izlaz iz laboratorije vraća u grad", !Lab::Active && !Interior::Inside && Player().Position().y > -100);
}

}  // namespace mt::Script
