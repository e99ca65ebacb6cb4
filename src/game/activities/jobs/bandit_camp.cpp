/*
 * Builds a bandit camp in two stages. `Create` notes the spot and starts baking the ground, and
 * `Update` waits for the bake, places the bandits and then pitches the tent and the fire. A filled
 * `_bandits` is the sign that the camp stands, so the setup happens once.
 */
#include "game/activities/jobs/bandit_camp.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/node.h"
#include "game/activities/jobs/jobs.h"
#include "game/characters/enemies/enemy.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/geometry/builder.h"
#include "game/world/atmosphere/atmosphere.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr float PitchRange = 230;
constexpr Vec3 BakedSize{110, 60, 110};
constexpr Vec3 TentOffset{4, 0, 3};
constexpr Vec3 TentSize{3.5f, 2.2f, 3};

constexpr std::array BanditTypes{"Teški", "Lovac", "Stražar"};
// About 120 degrees, which spreads three bandits evenly round the ring.
constexpr float RadiansBetweenBandits = 2.1f;
constexpr float RingRadius = 6;
constexpr float FootingRange = 8;
constexpr float StrollRange = 10;

Vec3 StrollOffset() {
    const float x = Random::Range(-StrollRange, StrollRange);
    const float z = Random::Range(-StrollRange, StrollRange);
    return {x, 0, z};
}

}  // namespace

bool BanditCamp::CanBePitched(Vec3 spot, Vec3 playerPosition) {
    // The world is tested before it is used, so without an open world the answer is no.
    return Distance(playerPosition, spot) < PitchRange && OpenWorld::I && OpenWorld::I->IsReady(spot);
}

BanditCamp& BanditCamp::Create(Vec3 spot) {
    Node& node = Node::Create("Posao_razbojnici");
    BanditCamp& camp = node.Add<BanditCamp>();
    camp._spot = spot;
    camp._ground = node.Add<NavMesh>();
    camp._ground->BakeInBackground(Bounds::Around(Above(spot, 5), BakedSize), {.voxelSize = 0.3f});
    return camp;
}

bool BanditCamp::IsCleared() const {
    const auto isGone = [](const Ref<Enemy>& bandit) { return !bandit || bandit->IsDead(); };
    // `all_of` is true for an empty list, so without the first test a camp that is still baking
    // would count as cleared. A bandit whose node is gone counts as dead.
    return !_bandits.empty() && std::ranges::all_of(_bandits, isGone);
}

void BanditCamp::Update() {
    if (!_bandits.empty() || !_ground->IsReady()) return;
    PlaceBandits();
    if (_bandits.empty()) return Owner().Destroy();
    Pitch();
    GameState::Say("Razbojnici su ispred tebe!");
}

void BanditCamp::PlaceBandits() {
    for (size_t i = 0; i < BanditTypes.size(); ++i) {
        const float angle = RadiansBetweenBandits * static_cast<float>(i);
        // For the second bandit the angle is 2.1, which puts him about 3 m back along x and 5.2 m
        // forward along z from the spot.
        const Vec3 wanted = _spot + Vec3{std::cos(angle), 0, std::sin(angle)} * RingRadius;
        const std::optional<Vec3> footing = Navigation::Nearest(wanted, FootingRange);
        // A bandit without footing is left out, and the camp stands as long as one is placed.
        if (!footing) continue;

        Enemy& bandit = Owner().AddChild(fmt::format("Razbojnik_{}", i), Above(*footing, 0.05f)).Add<Enemy>();
        bandit.uid = fmt::format("posao_{}_{}_{}", Jobs::Completed, i, Random::RangeInt(0, 99999));
        bandit.patrol = {*footing, _spot + StrollOffset(), _spot};
        _bandits.emplace_back(bandit.Configure(BanditTypes[i]));
    }
}

void BanditCamp::Pitch() {
    Vec3 tent = _spot + TentOffset;
    if (OpenWorld::I) tent.y = OpenWorld::I->Height(tent.x, tent.z);
    // Raised by half its height, 1.1 of 2.2, so that the box rests on the ground.
    Builder(Owner()).Box(Above(tent, TentSize.y / 2), TentSize, "tkanina");
    Atmosphere::Fire(Owner(), Above(_spot, 0.3f), Settings::IsMobile());
}

}  // namespace mt
