/*
 * Works out the course and the heights of one road between two nodes. The plan is a list of ground
 * points; each becomes a `Stake` with a first height, the heights are smoothed and limited in
 * grade, and `Pave` turns the stakes into a `Road`. A `fixed` stake keeps its height through both
 * steps and draws its neighbours towards it, which is how the road meets towns and hub at their
 * level.
 */
#include "game/world/generation/road_survey.h"

#include "game/world/generation/landscape.h"
#include "game/world/generation/world_layout.h"
#include "game/world/generation/world_noise.h"

namespace mt {
namespace {

constexpr float ExitRunway = 80;  ///< Straight and level, out of the hub.
constexpr float HubClearance = 60;
constexpr float WidestMeander = 160;
constexpr float WetBelow = -1.7f;
constexpr float DeckHeight = 0.5f;
constexpr float BridgeGap = 0.5f;  ///< Any less room under the deck and the road runs on a bank.
constexpr float TownLevelRadii = 0.95f;
constexpr int SmoothingPasses = 3;
constexpr int SmoothingReach = 4;
constexpr int GradingRounds = 6;
constexpr float MostRise = 4.8f;  ///< From point to point: a grade of 12 %.

/// A point of the road while its height is being worked out.
struct Stake {
    Vec2 point{0};
    float ground = 0;
    float height = 0;
    bool water = false;
    bool fixed = false;

    void FixAt(float level) {
        height = level;
        fixed = true;
    }
};

bool CrossesHub(Vec2 start, Vec2 end) {
    // Samples lie 5 % of the line apart, so on a length of 2000 one is taken every 100. The start
    // itself is not tested.
    for (float t = 0.05f; t < 1; t += 0.05f) {
        const Vec2 point = start + (end - start) * t;
        if (Landscape::HubDist(point.x, point.y) < HubClearance) return true;
    }
    return false;
}

/// Continues the plan to `end`, swaying sideways by an amount that vanishes at both ends.
void Meander(std::vector<Vec2>& plan, Vec2 end, float seed) {
    const Vec2 start = plan.back();
    const Vec2 along = end - start;
    const float length = Length(along);
    const Vec2 sideways = Vec2(-along.y, along.x) / length;
    // A length of 1000 allows a sway of 70; from about 2286 on, the limit of 160 holds.
    const float amplitude = std::min(length * 0.07f, WidestMeander);
    const int count = std::max(2, CeilToInt(length / RoadPointSpacing));
    // Starts at 1 because the plan already ends with the point for 0.
    for (int i = 1; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const float noise = WNoise::Fbm(length * t * 0.0015f + seed, seed * 0.1f + 3.3f, 2);
        // Noise of 0.5 means no sway. Halfway along a length of 1000, noise of 0.75 moves the
        // point 35 sideways.
        const float sway = std::sin(t * Pi) * (amplitude * ((noise - 0.5f) * 2));
        plan.push_back(start + along * t + sideways * sway);
    }
}

Stake StakeOut(const WorldLayout& world, Vec2 point) {
    Stake stake{.point = point, .ground = world.Natural2(point.x, point.y)};
    // The town is asked first: inside one the stake takes the town's level and is not marked as
    // water, however low the ground.
    if (const Town* town = world.TownAt({point.x, 0, point.y}, TownLevelRadii)) {
        stake.FixAt(town->baseH);
        return stake;
    }
    stake.water = stake.ground < WetBelow;
    stake.height = stake.water ? DeckHeight : stake.ground;
    return stake;
}

void SmoothHeights(std::vector<Stake>& stakes) {
    // Averages are taken from a copy, so that heights already smoothed in this pass do not feed
    // into the next ones.
    const std::vector<Stake> before = stakes;
    const int last = static_cast<int>(stakes.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        Stake& stake = stakes[i];
        if (stake.fixed) continue;
        float sum = 0;
        // Nine heights, with the end one repeated beyond the road's ends: stake 1 counts stake 0
        // four times.
        for (int j = i - SmoothingReach; j <= i + SmoothingReach; ++j) sum += before[std::clamp(j, 0, last)].height;
        stake.height = sum / (2 * SmoothingReach + 1);
        if (stake.water) stake.height = std::max(stake.height, DeckHeight);
    }
}

// Each stake is held within `MostRise` of the one before, then of the one after. After a stake at
// 0, one at 20 comes down to 4.8. Fixed stakes lead but never follow, and a correction in one
// direction can upset the other, hence the repeated rounds. The list must not be empty.
void LimitGrade(std::vector<Stake>& stakes) {
    const auto follow = [](Stake& stake, const Stake& leader) {
        if (!stake.fixed) stake.height = std::clamp(stake.height, leader.height - MostRise, leader.height + MostRise);
    };
    for (std::size_t i = 1; i < stakes.size(); ++i) follow(stakes[i], stakes[i - 1]);
    for (std::size_t i = stakes.size() - 1; i > 0; --i) follow(stakes[i - 1], stakes[i]);
}

Road Pave(const std::vector<Stake>& stakes, int from, int to) {
    Road road{.a = from, .b = to};
    for (const Stake& stake : stakes) {
        // Grading comes after smoothing and may pull a stake over water below `DeckHeight`; here
        // it is kept from sinking below 0.
        const float height = stake.water ? std::max(stake.height, 0.0f) : stake.height;
        if (!road.pts.empty()) road.length += Distance(ToGround(road.pts.back()), stake.point);
        road.pts.emplace_back(stake.point.x, height, stake.point.y);
        road.bridge.push_back(stake.water && height - stake.ground > BridgeGap);
    }
    return road;
}

}  // namespace

std::optional<Road> SurveyRoad(const WorldLayout& world, int from, int to) {
    const Vec3 start = world.nodes[from].position;
    const Vec3 end = world.nodes[to].position;
    const bool leavesHub = from < FirstTownNode;

    std::vector<Vec2> plan{ToGround(start)};
    // The meander continues from this point, so the runway itself stays straight. It becomes stake
    // 1, which is fixed below to keep it level.
    if (leavesHub) plan.push_back(ToGround(start) + HubExits[from].outward * ExitRunway);
    if (CrossesHub(plan.back(), ToGround(end))) return std::nullopt;
    // The seed comes from the node numbers alone, so a pair gets the same seed each time: 3 to 5
    // gives 39 + 35 = 74.
    Meander(plan, ToGround(end), static_cast<float>((13 * from + 7 * to) % 97));

    std::vector<Stake> stakes;
    stakes.reserve(plan.size());
    for (const Vec2& point : plan) stakes.push_back(StakeOut(world, point));
    // The ends must match their nodes exactly, so these heights replace what `StakeOut` found, and
    // they are set before smoothing so that the neighbours adapt to them.
    stakes.front().FixAt(start.y);
    stakes.back().FixAt(end.y);
    if (leavesHub) stakes[1].FixAt(start.y);

    for (int pass = 0; pass < SmoothingPasses; ++pass) SmoothHeights(stakes);
    for (int round = 0; round < GradingRounds; ++round) LimitGrade(stakes);
    return Pave(stakes, from, to);
}

}  // namespace mt
