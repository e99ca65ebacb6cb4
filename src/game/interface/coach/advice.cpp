/*
 * Turns the state of the game into short texts for the player: the current goal, the plan of a
 * quest and a tip for the moment. The functions only read state and return strings, some with
 * colour tags, and an empty string means there is nothing to say. DescribePlan builds its text
 * from the top down, through QuestPlan and Directions to DescribeStep.
 */
#include "game/interface/coach/advice.h"

#include "engine/base/text.h"
#include "game/activities/driving_school/autoskola.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/player/player_controller.h"
#include "game/core/state/game_state.h"
#include "game/core/state/goal_direction.h"
#include "game/core/state/open_objectives.h"
#include "game/interface/map/guide.h"
#include "game/places/interiors/interior.h"
#include "game/places/lab/lab.h"

namespace mt {
namespace {

constexpr float LowHealthShare = 0.35f;
constexpr float LowStamina = 15;
constexpr float TemptingCarRange = 12;

std::string DescribeStep(const Guide::Step& step, Vec3 from) {
    if (step.done) {
        // A finished step keeps only the part before the dash, and Trim removes the space left at
        // the end. Without a dash, find returns npos and substr keeps the whole text.
        return fmt::format("     <color=#7CFF9A>✔ {}</color>\n", Text::Trim(step.text.substr(0, step.text.find("—"))));
    }
    return fmt::format("     <color=#FFFFFF>• {}</color>\n       <color=#8CCBFF>{}, ~{} m</color>\n", step.text,
                       Guide::Compass(from, step.pos), RoundToInt(FlatDistance(from, step.pos)));
}

std::string Directions(const Objective& objective, Vec3 from) {
    std::string lines;
    for (const Guide::Step& step : Guide::Steps(objective, from)) lines += DescribeStep(step, from);
    // The objective's hint stands in only when the guide has no steps for it. With neither, the
    // result is empty and the plan shows the objective alone.
    if (lines.empty() && !objective.hint.empty())
        return fmt::format("     <color=#FFFFFF>{}</color>\n", objective.hint);
    return lines;
}

std::string QuestPlan(const QuestDef& quest, const Objective& current, Vec3 from) {
    std::string plan = fmt::format("<b>{}</b>\n", quest.name);
    for (const Objective& objective : quest.objectives) {
        // Compared by address, so `current` must refer to the element inside `quest.objectives`;
        // an equal copy would never match and no directions would appear.
        const bool isCurrent = &objective == &current;
        // Being done outranks being current for the mark, but a current objective still gets its
        // directions below.
        const std::string_view mark = GameState::ObjectiveDone(objective) ? "<color=#7CFF9A>✔ "
                                      : isCurrent                         ? "<color=#FFD24A>→ "
                                                                          : "<color=#9AA6AE>· ";
        plan += fmt::format("{}{}</color>\n", mark, objective.text);
        if (isCurrent) plan += Directions(objective, from);
    }
    return plan;
}

// Measures in all three dimensions, so a car far above or below is not near, unlike the flat
// distances shown in the texts.
bool IsNearACar(Vec3 position) {
    return Drivable::Registry.Find(
        [&](Drivable& car) { return Distance(car.Position(), position) < TemptingCarRange; });
}

}  // namespace

std::string DescribeGoal(const std::optional<MapData::Goal>& goal, Vec3 from) {
    if (!goal) return "Trenutno nemaš glavni cilj. Razgovaraj s ljudima s uzvičnikom (!) ili otvori mapu (M).";
    const std::string line = fmt::format("{}  ·  {}", goal->label, DescribeDistance(FlatDistance(goal->pos, from)));
    const std::string hint = GameState::ActiveObjectiveHint();
    return hint.empty() ? line : line + "\n" + hint;
}

// Only the first open objective is described, together with the quest it belongs to.
std::string DescribePlan(Vec3 from) {
    const std::vector<OpenObjective> open = OpenObjectives();
    return open.empty() ? "" : QuestPlan(open.front().quest, open.front().objective, from);
}

// The first condition that holds wins, so the order is the order of urgency: health, stamina, the
// way out, the licence. With a maximum health of 100 the first tip appears below 35.
std::string ChooseTip(const PlayerController& player, std::string_view key) {
    if (GameState::Health < LowHealthShare * GameState::MaxHealth()) {
        return "Zdravlje ti je nisko! Otvori torbu (Tab), odaberi hranu ili zavoj i potroši ga.";
    }
    if (player.stamina < LowStamina) return "Umoran si — prestani trčati (Shift) da se izdržljivost oporavi.";
    if (Interior::Inside && !Lab::Active) {
        return fmt::format("Izlaz je na vratima kod kojih si ušao: priđi im i pritisni {}.", key);
    }
    // The licence is checked first, so a licensed player costs no search through the cars.
    if (!Autoskola::Licensed() && IsNearACar(player.Position())) {
        return "Za vožnju trebaš vozačku dozvolu: autoškola je u gradu (Autoškola „Sigurni put“).";
    }
    return "";
}

}  // namespace mt
