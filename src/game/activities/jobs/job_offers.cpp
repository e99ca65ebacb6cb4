/*
 * Draws up the jobs that a giver offers. `MakeJobOffers` builds an `OfferMaker` for the request,
 * and `Draw` picks job types at random and has `Make` find a place for each in the world. All the
 * chance comes from one seeded generator, so the same request in the same world gives the same
 * offers. The order of the draws matters: an extra one changes everything that follows it.
 */
#include "game/activities/jobs/job_offers.h"

#include <optional>

#include "engine/base/text.h"
#include "game/world/generation/routing.h"
#include "game/world/generation/seeded_random.h"
#include "game/world/generation/world_layout.h"

namespace mt {
namespace {

constexpr size_t MostOffers = 2;
constexpr float HomeTownMargin = 1.4f;

constexpr float ShortestHaul = 1100;
constexpr float LongestHaul = 6500;

constexpr float NearestCamp = 450;
constexpr float FarthestCamp = 950;
constexpr float CampOffRoad = 18;

constexpr std::array CatNames{"Mrvica", "Tigar", "Pahulja", "Garo", "Mica", "Snježa"};

constexpr int ViewpointTries = 80;
constexpr double NearestViewpoint = 300;
constexpr double ViewpointSpread = 1500;
constexpr float ViewpointWorldLimit = 11000;
constexpr float LowestViewpoint = 25;

/// Makes one giver's offers. Each is empty where the country around him has no place for it.
class OfferMaker {
public:
    // The completed count is part of the seed, so the offers change when a job is done. Seed 2
    // gives 65 with no job completed and 72 with one. The world is held by reference and must
    // outlive the maker.
    OfferMaker(const WorldLayout& world, const JobRequest& request)
        : _world(world),
          _from(request.from),
          _here(world.TownAt(request.from, HomeTownMargin)),
          _random(31 * request.seed + 7 * request.completed + 3) {}

    std::vector<JobOffer> Draw(bool licensed) {
        using enum JobType;
        std::vector types{Dostava, Vozac, Razbojnici, Macka, Vidikovac};
        // `LostCat` uses `_here` without a test, so this type must go when the giver is outside
        // any town.
        if (!_here) std::erase(types, Macka);
        if (!licensed) std::erase(types, Vozac);

        std::vector<JobOffer> offers;
        while (offers.size() < MostOffers && !types.empty()) {
            const JobType type = _random.Pick(types);
            // The type is struck off whether or not an offer comes of it. So no type is offered
            // twice, a failed one makes way for another, and the loop is sure to end.
            std::erase(types, type);
            if (std::optional<JobOffer> offer = Make(type)) offers.push_back(std::move(*offer));
        }
        return offers;
    }

private:
    // Measured on the flat, with both limits excluded.
    bool LiesBetween(Vec3 point, float nearest, float farthest) const {
        const float distance = FlatDistance(point, _from);
        return distance > nearest && distance < farthest;
    }

    Vec3 OnGround(Vec2 point) const { return FromGround(point, _world.Height(point.x, point.y)); }

    std::optional<JobOffer> Make(JobType type) {
        if (type == JobType::Razbojnici) return Bandits();
        if (type == JobType::Macka) return LostCat();
        if (type == JobType::Vidikovac) return Viewpoint();
        return Haul(type);
    }

    std::optional<JobOffer> Haul(JobType type) {
        std::vector<const Town*> towns;
        for (const Town& town : _world.towns) {
            // The giver's own town is recognised by its address, so `_here` has to point into the
            // same list of towns.
            if (&town != _here && LiesBetween(town.Center(), ShortestHaul, LongestHaul)) towns.push_back(&town);
        }
        if (towns.empty()) return std::nullopt;

        const Town& town = *_random.Pick(towns);
        // Label and pay go by the straight line to the town's centre, while the target is the
        // town's travel point.
        const float metres = FlatDistance(town.Center(), _from);
        const bool byCar = type == JobType::Vozac;
        const std::string_view task = byCar ? "Prevezi robu autom do mjesta" : "Odnesi paket u";
        return JobOffer{.type = type,
                        .label = fmt::format("{} {} ({} km)", task, town.name, Text::Fixed(metres / 1000, 1)),
                        .target = TravelPoint(_world, town),
                        .radius = byCar ? 30.0f : 22.0f,
                        .reward = HaulPay(type, metres),
                        .xp = byCar ? 60 : 40};
    }

    std::vector<Vec3> AmbushPoints() const {
        std::vector<Vec3> points;
        for (const Road& road : _world.roads) {
            if (road.street) continue;
            // Takes every third point and leaves out two at each end: of ten points, 2 and 5.
            // Adding 2 on the left, rather than taking it from the size, keeps a very short road
            // from wrapping below zero.
            for (size_t i = 2; i + 2 < road.pts.size(); i += 3) {
                if (!road.bridge[i] && LiesBetween(road.pts[i], NearestCamp, FarthestCamp)) {
                    points.push_back(road.pts[i]);
                }
            }
        }
        return points;
    }

    std::optional<JobOffer> Bandits() {
        const std::vector<Vec3> points = AmbushPoints();
        if (points.empty()) return std::nullopt;

        const Vec2 roadPoint = ToGround(_random.Pick(points));
        const float x = _random.NextFloat() - 0.5f;
        const float z = _random.NextFloat() - 0.5f;
        // The camp lies 18 m from the road point in a random direction: x 0.3 and z 0.4 become 0.6
        // and 0.8, an offset of 10.8 and 14.4. The height is then looked up at the new place.
        return JobOffer{.type = JobType::Razbojnici,
                        .label = "Rastjeraj razbojnike koji pljačkaju putnike kod puta",
                        .target = OnGround(roadPoint + Normalized(Vec2{x, z}) * CampOffRoad),
                        .radius = 40,
                        .reward = 160,
                        .xp = 80};
    }

    JobOffer LostCat() {
        const std::string name = _random.Pick(CatNames);
        return {.type = JobType::Macka,
                .label = fmt::format("Pronađi izgubljenu mačku {} u mjestu {} i pomazi je", name, _here->name),
                .target = _here->Center(),
                .radius = _here->R,
                .reward = 55,
                .xp = 45,
                .catName = name};
    }

    std::optional<JobOffer> Viewpoint() {
        // Starts below any ground, so the first point within the limits is taken. If every try
        // falls outside, the height stays at minus infinity and the check after the loop turns the
        // offer down.
        Vec3 summit{0, -Infinity, 0};
        for (int i = 0; i < ViewpointTries; ++i) {
            const double angle = _random.NextUnit() * 2 * std::numbers::pi;
            // Tries lie between 300 and 1800 from the giver, and the highest ground among them
            // wins.
            const double distance = _random.NextUnit() * ViewpointSpread + NearestViewpoint;
            const Vec2 place = ToGround(_from) + Vec2(distance * std::cos(angle), distance * std::sin(angle));
            if (std::abs(place.x) > ViewpointWorldLimit || std::abs(place.y) > ViewpointWorldLimit) continue;
            if (const Vec3 point = OnGround(place); point.y > summit.y) summit = point;
        }
        if (summit.y < LowestViewpoint) return std::nullopt;
        return JobOffer{.type = JobType::Vidikovac,
                        .label = fmt::format("Popni se na vidikovac ({} m nadmorske visine)", Text::Fixed(summit.y, 0)),
                        .target = summit,
                        .radius = 22,
                        .reward = 70,
                        .xp = 60};
    }

    const WorldLayout& _world;
    Vec3 _from;
    const Town* _here;
    SeededRandom _random;
};

}  // namespace

std::vector<JobOffer> MakeJobOffers(const WorldLayout& world, const JobRequest& request) {
    return OfferMaker(world, request).Draw(request.licensed);
}

// A haul of 2800 m pays 170 by car (100 + 70) and 115 otherwise (70 + 45).
int HaulPay(JobType type, float metres) {
    return RoundToInt(type == JobType::Vozac ? metres / 28 + 70 : metres / 40 + 45);
}

}  // namespace mt
