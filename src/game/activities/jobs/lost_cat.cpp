/*
 * Puts the cat of an accepted job into the world, once the player is within range and a random
 * search finds open ground. Until then each call gives up quietly and the next one tries again.
 */
#include "game/activities/jobs/lost_cat.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "game/characters/animals/animal.h"
#include "game/characters/body/open_ground.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr float ReleaseRange = 260;
constexpr float ShareOfTownRadius = 0.6f;
constexpr int TriesPerFrame = 6;
constexpr float FootingRange = 5;

std::optional<Vec3> FindHidingPlace(Vec3 center, float reach) {
    for (int i = 0; i < TriesPerFrame; ++i) {
        if (auto place = OpenGroundNear(ScatterAround(center, reach), FootingRange)) return place;
    }
    return std::nullopt;
}

}  // namespace

void ReleaseLostCat(Jobs::Job& job, Vec3 playerPosition) {
    if (job.cat || Distance(playerPosition, job.target) >= ReleaseRange) return;
    // Keeps the cat off the edge of town: with a radius of 100 it hides at most about 60 from the
    // middle.
    const std::optional<Vec3> place = FindHidingPlace(job.target, ShareOfTownRadius * job.radius);
    if (!place) return;
    // A root left by a failed spawn is used again.
    if (!job.root) job.root = Node::Create("Posao_macka");
    const Animal* cat = Animal::Spawn(*job.root, Animal::Kind::Macka, *place, job.catName);
    if (!cat) return;
    job.cat = cat->Owner();
    GameState::Say(fmt::format("Neko kaže da je vidio mačku {} u blizini. Prati zvjezdicu!", job.catName));
}

}  // namespace mt
