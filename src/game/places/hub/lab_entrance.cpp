#include <fmt/format.h>

#include "game/core/interaction/door.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/places/hub/level_expansion.h"
#include "game/places/lab/lab.h"

namespace mt::LevelExpansion {
namespace {

constexpr int FusesNeeded = 3;
constexpr float SecondsToSwingOpen = 1.3f;

bool FitFuses(const Ref<Door>& door) {
    if (!GameState::RemoveItem("osigurac", FusesNeeded)) {
        GameState::Say(fmt::format("Panel traži 3 osigurača. Imaš: {0}.", GameState::Count("osigurac")));
        return false;
    }
    GameState::SetFlag("lab7_otvoren");
    GameState::Flags.insert("otkljucano_lab7");
    if (door) {
        door->SetOpen(true);
        door->DestroyAfter(SecondsToSwingOpen);  // The leaf stays, and can never be shut again.
    }
    if (GameState::GetQuest("glavna_2") == QuestState::Aktivna) GameState::SetQuest("glavna_2", QuestState::Zavrsena);
    GameState::SetQuest("glavna_3", QuestState::Aktivna);
    GameState::Say("Struja je vraćena. Vrata Laboratorije 7 se otvaraju… (Poglavlje 3 je u razvoju)");
    return true;
}

bool Descend(PlayerController& player) {
    if (GameState::Flag("lab7_otvoren")) {
        Lab::Enter(player);
    } else {
        GameState::Say(
            fmt::format("Vrata nemaju struju. Treba 3 osigurača u panel desno od vrata (imaš {0}/3): "
                        "šuma (kolibica), fabrika (Komandant), grad (prodavnica na aveniji).",
                        GameState::Count("osigurac")));
    }
    return false;
}

}  // namespace

void LabEntrance(const HubSite& site) {
    // No item has this key's name: only the panel opens the door.
    Door& door = Door::Create(site.node, "lab7", {0, 0, -175.5f}, 3, 3, "nema_kljuca", false, {0.2f, 0.25f, 0.3f});
    door.lockedText = "Vrata Laboratorije 7 nemaju struju. Ugradi osigurače u panel.";
    door.hackable = false;
    const auto fitFuses = [door = Ref(door)](PlayerController&) { return FitFuses(door); };
    Usable::Create(site.node, "lab7_panel", {2.6f, 1.2f, -174}, "Ugradi osigurače (panel L7)", fitFuses, true);
    if (GameState::Flag("lab7_otvoren")) door.Destroy();
    Usable::Create(site.node, "lab_ulaz", {0, 1, -174.6f}, "Siđi u Laboratoriju 7", Descend);
}

}  // namespace mt::LevelExpansion
