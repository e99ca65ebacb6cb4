/*
 * Builds the full list of things that stand in a town. PlanProps plans the lots, gives them doors,
 * then walks the town's roads to set lamps and parked cars, and lastly puts signs where roads
 * leave. The first three steps draw from one generator seeded by the town's id, so their order is
 * fixed and a change in one alters the later ones. Signs take no draws.
 */
#include "game/world/generation/town_props.h"

#include "engine/base/text.h"
#include "game/world/generation/seeded_random.h"
#include "game/world/generation/world_layout.h"

namespace mt {
namespace {

constexpr double LampChance = 0.9;
constexpr float SquareRadius = 12;  ///< The very centre stays clear.
constexpr float FurnishedRadii = 0.8f;
constexpr float SignDistance = 15;  ///< Beyond the town's radius.

struct Parking {
    double chance;  ///< For each road segment.
    int most;
};

/// By `TownKind`.
constexpr std::array ParkingByKind{
    Parking{.chance = 0.18, .most = 2},
    Parking{.chance = 0.3, .most = 6},
    Parking{.chance = 0.5, .most = 14},
};

/// The level unit vector from one point towards another.
Vec3 Heading(Vec3 from, Vec3 to) {
    return Normalized(Flat(to - from));
}

// A road between nodes belongs to the town if it ends at the town's node. A street is judged by
// its first point alone, which must lie within 1.1 radii of the centre.
bool RunsThrough(const Road& road, const Town& town) {
    if (!road.street) return road.a == FirstTownNode + town.id || road.b == FirstTownNode + town.id;
    return Distance(ToGround(road.pts.front()), town.c) < 1.1f * town.R;
}

/// Lines a town's roads with lamps on the right and parked cars on the left.
class Kerbs {
public:
    Kerbs(const Town& town, SeededRandom& random, std::vector<TownProp>& props)
        : _town(town), _random(random), _props(props) {}

    void Furnish(const Road& road) {
        // Written as `i + 1 < size` because `size - 1` would wrap round for a road without points.
        for (std::size_t i = 0; i + 1 < road.pts.size(); ++i) {
            const Vec3 from = road.pts[i];
            const Vec3 to = road.pts[i + 1];
            const float distance = Distance(ToGround((from + to) * 0.5f), _town.c);
            if (distance < SquareRadius || distance > FurnishedRadii * _town.R) continue;
            // Villages have no lamps and take no draw for them.
            if (_town.kind != TownKind::Village) MaybeAddLamp(from, to, road.width);
            MaybeParkCar(from, to, road.width);
        }
    }

private:
    void MaybeAddLamp(Vec3 from, Vec3 to, float roadWidth) {
        if (_random.NextUnit() >= LampChance) return;
        const Vec3 heading = Heading(from, to);
        _props.push_back({.type = PropType::Lamp,
                          .style = _lamps++ % 3 == 0 ? 1 : 0,
                          .p = (from + to) * 0.5f + RightOf(heading) * (roadWidth * 0.5f + 1.2f),
                          .rot = YawOf(heading) + 90});
    }

    void MaybeParkCar(Vec3 from, Vec3 to, float roadWidth) {
        const Parking& parking = ParkingByKind[static_cast<std::size_t>(_town.kind)];
        const bool wanted = _random.NextUnit() < parking.chance;  // Drawn even when the town is full.
        if (!wanted || _cars >= parking.most) return;
        // These two draws are taken just for cars that are really parked, so changing a chance or
        // a limit shifts the rest of the sequence.
        const float along = _random.NextFloat();
        const bool reversed = _random.NextUnit() < 0.5;
        const Vec3 heading = Heading(from, to);
        _props.push_back({.type = PropType::ParkedCar,
                          .index = _cars++,
                          .p = from + (to - from) * along - RightOf(heading) * (roadWidth * 0.5f - 1.3f),
                          .rot = YawOf(heading) + (reversed ? 180.0f : 0.0f)});
    }

    const Town& _town;
    SeededRandom& _random;
    std::vector<TownProp>& _props;
    // Both counters cover the whole town, so one Kerbs must serve all its roads. The car limit and
    // the car numbers depend on it.
    int _lamps = 0;
    int _cars = 0;
};

/// Beside the first point of the road that lies outside the town.
std::optional<TownProp> EntrySign(const Town& town, const Road& road) {
    std::vector<Vec3> outward = road.pts;
    // The points run from `a` to `b`, so a road that ends here is turned round, on a copy, to lead
    // out of the town.
    if (road.a != FirstTownNode + town.id) std::ranges::reverse(outward);
    for (std::size_t i = 1; i < outward.size(); ++i) {
        if (Distance(ToGround(outward[i]), town.c) <= town.R + SignDistance) continue;
        const Vec3 heading = Heading(outward[i - 1], outward[i]);
        return TownProp{.type = PropType::Sign,
                        .p = outward[i] + RightOf(heading) * (road.width * 0.5f + 2.5f),
                        .rot = YawOf(-heading),
                        .text = Text::Upper(town.name)};
    }
    return std::nullopt;
}

}  // namespace

std::vector<TownProp> PlanProps(const WorldLayout& world, const Town& town) {
    // Each town has its own sequence, seeded with 17 for town 0 and 7936 for town 1, so its props
    // do not depend on how many draws other towns took.
    SeededRandom random(town.id * 7919 + 17);
    std::vector<TownProp> props = PlanLots(world, town, random);
    // Must come before the lamps and cars are added: it treats each entry in the list as a lot.
    AssignDoors(world, town, random, props);

    Kerbs kerbs(town, random, props);
    for (const Road& road : world.roads) {
        if (RunsThrough(road, town)) kerbs.Furnish(road);
    }
    for (const RoadLink& link : world.NodeOf(town).links) {
        if (const auto sign = EntrySign(town, world.roads[link.road])) props.push_back(*sign);
    }
    return props;
}

}  // namespace mt
