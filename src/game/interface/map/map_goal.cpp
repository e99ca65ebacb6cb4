// Quests name items and flags, not places. This file finds the thing in the scene that an objective is about.

#include "engine/base/text.h"
#include "game/activities/jobs/jobs.h"
#include "game/characters/people/mirza.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/interaction/door.h"
#include "game/core/interaction/pickup.h"
#include "game/core/interaction/trigger_zone.h"
#include "game/core/interaction/usable.h"
#include "game/core/state/game_state.h"
#include "game/core/state/open_objectives.h"
#include "game/interface/map/guide.h"
#include "game/interface/map/map_data.h"
#include "game/places/lab/lab.h"

namespace mt {
namespace {

using Place = std::optional<Vec3>;

constexpr Vec3 LabEntrance{0, 0, -172};
constexpr Vec3 InTheCity{0, 0, -80};

Place PlaceOf(const Component* thing) {
    return thing ? Place(thing->Position()) : std::nullopt;
}

// `Interactable::All` holds other kinds of things too, hence the cast.
Place NearestPickup(std::string_view item, Vec3 from) {
    Place nearest;
    for (Interactable& candidate : Interactable::All) {
        const auto* pickup = dynamic_cast<const Pickup*>(&candidate);
        if (!pickup || pickup->itemId != item) continue;
        if (!nearest || Distance(pickup->Position(), from) < Distance(*nearest, from)) nearest = pickup->Position();
    }
    return nearest;
}

Place WhereMirzaIs() {
    return PlaceOf(NpcBase::Everyone.Find([](NpcBase& character) { return dynamic_cast<NpcMirza*>(&character); }));
}

Place InTheLab(std::string_view flag) {
    if (!flag.starts_with("lab_") && flag != "poglavlje_3") return {};
    return Lab::Active ? Lab::Target(flag) : LabEntrance;
}

// If he is not in the scene this is empty, and `WhereFlagIsSet` goes on to the next search.
Place WithMirza(std::string_view flag) {
    if (!Text::Contains(flag, "razgovor") && !Text::Contains(flag, "predan")) return {};
    return WhereMirzaIs();
}

Place AtTheGate(std::string_view flag) {
    if (!Text::Contains(flag, "kapija")) return {};
    return PlaceOf(Interactable::Find<Door>([](const Door& door) { return Text::Contains(door.uid, "kapija"); }));
}

Place AtAZone(std::string_view flag) {
    return PlaceOf(TriggerZone::All.Find([&](const TriggerZone& zone) { return zone.flag == flag; }));
}

// Matches in both directions. A flag `vrata_otvoren` leaves the subject `vrata`, which finds a
// point `vrata` because the flag contains it, and a point `vrata_2` because that contains the
// subject.
Place AtAUsePoint(std::string_view flag) {
    const std::string subject = Text::Replace(flag, "_otvoren", "");
    return PlaceOf(Interactable::Find<Usable>(
        [&](const Usable& point) { return Text::Contains(flag, point.uid) || Text::Contains(point.uid, subject); }));
}

// The first search that finds something wins, so their order is a ranking. The loose match on use
// points comes last, where it cannot displace a zone that has exactly this flag.
Place WhereFlagIsSet(std::string_view flag) {
    if (flag.empty()) return {};
    for (const auto look : {InTheLab, WithMirza, AtTheGate, AtAZone, AtAUsePoint}) {
        if (Place place = look(flag)) return place;
    }
    // Only a rough spot, used when no search, such as that for a zone with this flag, has found a
    // better one.
    return flag == "u_gradu" ? Place(InTheCity) : std::nullopt;
}

}  // namespace

// An active job hides every quest. An objective that cannot be placed is passed over rather than
// ending the search, so the goal may belong to a later one. Mirza is offered only while `glavna_1`
// is `Dostupna`; with no player there is no goal at all.
std::optional<MapData::Goal> MapData::ObjectivePosition() {
    const PlayerController* player = GameController::Player();
    if (!player) return {};
    if (Jobs::Active) return Goal{Jobs::Target(), Jobs::Active->label};
    for (const auto& [quest, objective] : OpenObjectives()) {
        if (const Place place = Resolve(objective, player->Position())) return Goal{*place, objective.text};
    }
    if (GameState::GetQuest("glavna_1") != QuestState::Dostupna) return {};
    if (const Place mirza = WhereMirzaIs()) return Goal{*mirza, "Pronađi Mirzu"};
    return {};
}

// An item is sought first in the written directions, then among the pickups in the scene, so an
// open step wins even over a nearer pickup. If both fail, the objective's flags are tried, with
// `doneFlag` standing in for an empty `flag`.
Place MapData::Resolve(const Objective& objective, Vec3 from) {
    if (!objective.item.empty()) {
        if (const auto step = Guide::Next(objective, from)) return step->pos;
        if (Place lying = NearestPickup(objective.item, from)) return lying;
    }
    return WhereFlagIsSet(objective.flag.empty() ? objective.doneFlag : objective.flag);
}

}  // namespace mt
