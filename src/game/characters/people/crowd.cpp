/*
 * Fills the level with pedestrians and adds one star with his bodyguards. PopulateWorld places the
 * star first, then keeps trying random spots until the platform's crowd is complete or the
 * attempts run out. Create dresses each ordinary member at random, while SpawnStar sets a fixed
 * look by hand; both go through AddPedestrian, which sets kind and home. A counter shared by the
 * whole file hands out the influencers' handles in turn.
 */
#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/node.h"
#include "game/characters/body/open_ground.h"
#include "game/characters/people/bodyguard.h"
#include "game/characters/people/pedestrian.h"
#include "game/core/settings/settings.h"

namespace mt {
namespace {

using Kind = Pedestrian::Kind;

// Indexed by the numeric value of Kind, so the order has to follow that enum.
constexpr std::string_view KindNames[] = {"Prolaznik", "Jutjuber", "Tiktoker"};
constexpr std::array<std::string_view, 6> YtHandles{
    "@AjlaVlogira", "@KenoUživo", "@MorvenaKamera", "@DžanaDnevnik", "@PutnikBH", "@VlogSaCeste",
};
constexpr std::array<std::string_view, 6> TtHandles{
    "@Plesačica.Mia", "@TrendTarik", "@Lana.Vibe", "@ĐurinaTrend", "@Hana.Pleše", "@SelfieSejo",
};
constexpr Color Palette[] = {
    {0.95f, 0.35f, 0.3f}, {0.3f, 0.55f, 0.95f}, {0.35f, 0.8f, 0.45f},  {0.95f, 0.8f, 0.3f}, {0.7f, 0.45f, 0.9f},
    {0.95f, 0.6f, 0.75f}, {0.45f, 0.45f, 0.5f}, {0.95f, 0.95f, 0.95f}, {0.55f, 0.4f, 0.3f}, {0.3f, 0.75f, 0.8f},
};
constexpr Color Hairs[] = {
    {0.35f, 0.3f, 0.28f}, {0.75f, 0.55f, 0.4f}, {1, 0.9f, 0.6f}, {1, 0.6f, 0.45f}, {0.85f, 0.85f, 0.88f}, {1, 1, 1},
};
constexpr Color PinkHair{1, 0.55f, 0.85f};

struct CrowdMix {
    int ordinary, vloggers, dancers;

    int Total() const { return ordinary + vloggers + dancers; }
    // Splits the members into consecutive runs. On the desktop 0 to 11 are ordinary, 12 to 14
    // vloggers and 15 to 17 dancers.
    Kind KindOf(int member) const {
        return member < ordinary ? Kind::Prolaznik : member < ordinary + vloggers ? Kind::Jutjuber : Kind::Tiktoker;
    }
};
constexpr CrowdMix DesktopCrowd{.ordinary = 12, .vloggers = 3, .dancers = 3};
constexpr CrowdMix MobileCrowd{.ordinary = 6, .vloggers = 2, .dancers = 2};

struct Area {
    // Ground coordinates: the y of these vectors is the world's z.
    Vec2 min, max;
};
constexpr Area CentralSquare{{-18, -14}, {18, 14}};
constexpr Area City{{-55, -165}, {55, -60}};
constexpr int PlacingAttempts = 80;
constexpr float HighestStreet = 0.8f;

constexpr Vec3 StarsHaunt{8, 0, -100};
constexpr Vec3 Formation[] = {{-1.3f, 0, 0.6f}, {1.3f, 0, 0.6f}, {0, 0, -1.6f}};

// One counter serves both lists of handles. On the desktop the vloggers take entries 0 to 2 of
// theirs and the dancers 3 to 5 of the other, so no handle appears twice.
size_t handlesGiven = 0;

Pedestrian& AddPedestrian(Node& parent, std::string_view name, Vec3 position, Kind kind) {
    // The position comes in world space and the child wants it in the parent's, while home below
    // stays in world space.
    auto& pedestrian = parent.AddChild(name, parent.ToLocal(position)).Add<Pedestrian>();
    pedestrian.kind = kind;
    pedestrian.home = position;
    return pedestrian;
}

std::optional<Vec3> TryStreetIn(const Area& area) {
    const float x = Random::Range(area.min.x, area.max.x);
    const float z = Random::Range(area.min.y, area.max.y);
    const auto point = OpenGroundNear({x, 0, z}, 4);
    // Empty when there is no open ground near the spot, or when the ground found lies at 0.8 or
    // higher, so that nobody is put on something raised.
    return point && point->y < HighestStreet ? point : std::nullopt;
}

}  // namespace

Pedestrian& Pedestrian::Create(Node& parent, Vec3 position, Kind kind) {
    const std::string name = fmt::format("Prolaznik_{}", KindNames[static_cast<int>(kind)]);
    Pedestrian& pedestrian = AddPedestrian(parent, name, position, kind);
    const bool dancer = kind == Kind::Tiktoker;
    pedestrian.Owner().SetYaw(Random::Range(0, 360));
    pedestrian.male = Random::Chance(dancer ? 0.35f : 0.5f);
    pedestrian.cloth = Random::Pick(Palette);
    pedestrian.hair = dancer && Random::Chance(0.5f) ? PinkHair : Random::Pick(Hairs);
    if (pedestrian.IsInfluencer()) {
        // Binding one reference to either list works only while both arrays have the same length,
        // as the length is part of their type.
        const auto& handles = dancer ? TtHandles : YtHandles;
        pedestrian.handle = handles[handlesGiven++ % handles.size()];
    } else {
        pedestrian.phoneUser = Random::Chance(0.35f);
        // Never a phone and a bag together: the bag is drawn only for the 65% without a phone,
        // which makes it 0.65 * 0.4 = 26% of ordinary passers-by.
        pedestrian.bagCarrier = !pedestrian.phoneUser && Random::Chance(0.4f);
    }
    return pedestrian;
}

void Pedestrian::PopulateWorld(Node& parent) {
    Node& root = parent.AddChild("Prolaznici");
    // Starts the handles afresh each time the world is filled; otherwise they would carry on from
    // the previous level.
    handlesGiven = 0;
    SpawnStar(root);

    const CrowdMix& mix = Settings::IsMobile() ? MobileCrowd : DesktopCrowd;
    // A failed spot costs an attempt but no member, and the limit ends the loop when open ground
    // is scarce. Kinds are filled in order, so a crowd cut short lacks its dancers first.
    for (int attempt = 0, placed = 0; attempt < PlacingAttempts && placed < mix.Total(); ++attempt) {
        // Attempts 4, 9, 14 and so on go to the square, a fifth of them all.
        const auto point = TryStreetIn(attempt % 5 == 4 ? CentralSquare : City);
        if (point) Create(root, *point, mix.KindOf(placed++));
    }
}

void Pedestrian::SpawnStar(Node& root) {
    const auto point = Navigation::Nearest(StarsHaunt, 12);
    // Without a navigable point there is neither star nor guards, but the rest of the crowd is
    // still placed.
    if (!point) return;
    Pedestrian& star = AddPedestrian(root, "Zvijezda", *point, Kind::Jutjuber);
    star.handle = "@KraljStrima";
    star.vip = true;
    star.cloth = {1, 0.82f, 0.35f};
    star.hair = {1, 0.92f, 0.65f};

    for (int i = 0; i < std::ssize(Formation); ++i) {
        Node& node = root.AddChild(fmt::format("Obezbjedjenje_{}", i), root.ToLocal(*point + Formation[i]));
        auto& guard = node.Add<Bodyguard>();
        guard.star = star;
        // The loop index picks both the place in the formation and the place in the blocking line,
        // so Formation's order decides who stands in the middle.
        guard.index = i;
        guard.offset = Formation[i];
    }
}

}  // namespace mt
