/*
 * On each tick this first takes away the animals left too far behind and then tries to add one, so
 * the woods fill up gradually and not in a burst. Both steps share one list of references, and a
 * removal, whoever caused it, frees a place for a later spawn.
 */
#include "game/characters/animals/wildlife.h"

#include "engine/base/random.h"
#include "engine/scene/node.h"
#include "game/characters/animals/animal.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr float TickSeconds = 4;
constexpr size_t MostAnimals = 7;
constexpr float IndoorsBelow = -500;
constexpr float KeptWithin = 170;
// The whole ring lies inside KeptWithin: an animal that appears at 110 still has some 60 metres to
// wander before it is taken away.
constexpr float NearestSpawn = 45, FarthestSpawn = 110;
constexpr int Attempts = 6;
constexpr float ThinnestForest = 0.5f, AboveWater = 1, TownMargin = 50;
constexpr float DeerChance = 0.55f;

bool IsHabitat(Vec3 ground) {
    if (OpenWorld::Forest(ground.x, ground.z) < ThinnestForest) return false;
    if (ground.y < OpenWorld::WaterLevel() + AboveWater) return false;
    return std::ranges::none_of(OpenWorld::I->Towns(), [&](const Town& town) {
        return Distance(ToGround(ground), town.c) < town.R + TownMargin;
    });
}

}  // namespace

void Wildlife::Update() {
    _secondsToTick -= Clock::Delta();
    if (_secondsToTick > 0) return;
    _secondsToTick = TickSeconds;
    const PlayerController* player = GameController::Player();
    if (!player || !OpenWorld::I) return;

    const bool indoors = player->Position().y < IndoorsBelow;
    // Indoors the range is 0, so any animal at a distance above zero goes.
    RemoveBeyond(indoors ? 0 : KeptWithin, player->Position());
    if (!indoors && _mine.size() < MostAnimals) SpawnNear(player->Position());
}

void Wildlife::RemoveBeyond(float range, Vec3 player) {
    for (const Ref<Animal>& animal : _mine) {
        if (animal && Distance(animal->Position(), player) > range) animal->Owner().Destroy();
    }
    // This drops the animals destroyed just above as well as those that met their end elsewhere,
    // so they no longer count toward MostAnimals.
    std::erase_if(_mine, [](const Ref<Animal>& animal) { return !animal || animal->IsDestroyed(); });
}

void Wildlife::SpawnNear(Vec3 player) {
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const Vec3 direction = YawDirection(Random::Range(0, 360));
        Vec3 ground = player + direction * Random::Range(NearestSpawn, FarthestSpawn);
        ground.y = OpenWorld::I->Height(ground.x, ground.z);
        // When all the attempts miss, nothing appears until the next tick.
        if (!IsHabitat(ground)) continue;
        const AnimalKind kind = Random::Chance(DeerChance) ? AnimalKind::Jelen : AnimalKind::Zec;
        _mine.emplace_back(Animal::Spawn(OpenWorld::I->Owner(), kind, ground, {}, 1, nullptr, true));
        return;
    }
}

}  // namespace mt
