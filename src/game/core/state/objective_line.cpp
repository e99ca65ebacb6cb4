/*
 * Builds the HUD text that tells the player what to do now. An active job takes precedence over
 * quests; without one, the first entry of OpenObjectives is used, and failing that the opening
 * instruction of the story. ObjectiveHud joins title, counter, hint and directions, while the two
 * plain getters pick single parts of the same choice.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "game/activities/jobs/jobs.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/core/state/goal_direction.h"
#include "game/core/state/open_objectives.h"
#include "game/interface/map/map_data.h"
#include "game/places/interiors/interior.h"
#include "game/places/lab/lab.h"

namespace mt {
namespace {

/// What the player should be doing now.
struct Task {
    std::string title{};
    std::string counter{};
    std::string hint{};
};

// The leading spaces set it off from the title it is appended to. The held number is capped, so
// five batteries where three are wanted read "  (3/3)".
std::string Counter(const Objective& objective) {
    if (objective.item.empty() || objective.count < 2) return "";
    return fmt::format("  ({}/{})", std::min(GameState::Count(objective.item), objective.count), objective.count);
}

std::string JobHint(JobType type) {
    switch (type) {
        case JobType::Dostava: return "Paket je u inventaru. Odnesi ga u zadano mjesto (zvjezdica na mapi, M).";
        case JobType::Vozac: return "Uzmi bilo koje auto (E) i vozi do mjesta; teret je u gepeku.";
        case JobType::Razbojnici: return "Idi do označenog mjesta pored puta i pobijedi razbojnike.";
        case JobType::Macka: return "Traži mačku po mjestu i pritisni E na njoj.";
        case JobType::Vidikovac: return "Popni se na označeno brdo (cilj na mapi, M).";
        case JobType::Ispit: break;
    }
    return "";
}

/// Each of the exam's own lines already begins by naming the exam.
Task JobTask(const JobOffer& job) {
    return {.title = job.type == JobType::Ispit ? job.label : "POSAO: " + job.label, .hint = JobHint(job.type)};
}

Task QuestTask() {
    // The vector must outlive the reference taken from its front, hence its place in the
    // condition; the texts are copied into the Task.
    if (const std::vector<OpenObjective> open = OpenObjectives(); !open.empty()) {
        const Objective& objective = open.front().objective;
        return {.title = objective.text, .counter = Counter(objective), .hint = objective.hint};
    }
    // With no open objective, this instruction shows only while glavna_1 has not been taken up. In
    // other states the empty Task makes ObjectiveHud return nothing.
    if (GameState::GetQuest("glavna_1") != QuestState::Dostupna) return {};
    return {.title = "Izađi iz hale i potraži ljude",
            .hint = "Razgovaraj s Mirzom kod vatre u dvorištu (E). Mapa (M) pokazuje gdje je."};
}

Task ActiveTask() {
    return Jobs::Active ? JobTask(*Jobs::Active) : QuestTask();
}

/// The row that shows the way, or nothing.
std::string Directions() {
    const PlayerController* player = GameController::Player();
    if (!player) return "";
    // Inside an ordinary building the way out comes before any goal. The lab is excepted, so goals
    // are still pointed to while it is active.
    if (Interior::Inside && !Lab::Active) return "<color=#FFD24A>Izađi iz zgrade na izlaznim vratima (E)</color>";
    const std::optional<MapData::Goal> goal = MapData::ObjectivePosition();
    if (!goal) return "";
    const Camera* camera = Camera::Main();
    // Without a camera the distance is still shown; only the view direction is missing.
    return DescribeGoalDirection(goal->pos - player->Position(), camera ? camera->Owner().Forward() : Vec3{});
}

}  // namespace

std::string GameState::ObjectiveHud() {
    const Task task = ActiveTask();
    // Without a title nothing is shown, even if the map has a goal to point to.
    if (task.title.empty()) return "";
    std::string line = task.title + task.counter;
    if (!task.hint.empty()) line += fmt::format("\n<size=15><color=#BDB5A8>{}</color></size>", task.hint);
    if (const std::string way = Directions(); !way.empty()) line += "\n" + way;
    return line;
}

std::string GameState::ActiveObjectiveHint() {
    return ActiveTask().hint;
}

std::string GameState::ActiveObjectiveText() {
    return Jobs::Active ? "POSAO: " + Jobs::Active->label : QuestTask().title;
}

}  // namespace mt
