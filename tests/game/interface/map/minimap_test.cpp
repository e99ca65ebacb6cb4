/*
 * Checks the round minimap in a running session and the picture of the hub that it shares with the
 * full map. Marker positions are read as offsets on the disc after the player has been placed and
 * the game stepped. The snapshot is built over several frames by routines and published through
 * MapData::Snapshot, so the tests wait for that pointer and set it to null to have the picture
 * taken again.
 */
#include "game/interface/map/minimap.h"

#include <gtest/gtest.h>

#include "engine/graphics/effect.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/light.h"
#include "engine/scene/clock.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/interface/map/map_data.h"
#include "game/places/lab/lab.h"
#include "support/found.h"
#include "support/game_session.h"

namespace mt {
namespace {

/// Waits for the hub's map as that many views would.
class MapWaiters : public Component {
public:
    explicit MapWaiters(int count) : _count(count) {}

private:
    void Start() override {
        // Each routine gets a Build() of its own, just as separate views would start one each.
        for (int i = 0; i < _count; ++i) Run(MapData::Build());
    }

    int _count;
};

Widget& Part(std::string_view name) {
    Node& minimap = Found(Scene::Find<Minimap>(), "the minimap").Owner();
    return Found(Found(minimap.FindDescendant(name), name).Get<Widget>(), name);
}

TEST(Minimap, TurnsWithTheViewAndKeepsFarMarkersOnItsRim) {
    GameSession game;
    game.Play();
    game.Player().Teleport({0, 0.1f, 6}, 90);
    game.Step(2);
    // The player faces +x, which is west, so north lies to his right.
    EXPECT_LT(Distance(Part("sjever").Offset(), {103, 0}), 1);
    EXPECT_TRUE(Part("cilj").IsShown());

    MapData::HasWaypoint = true;
    // The first waypoint is 22 m straight ahead and appears 42 units up. The second is 1000 m to
    // the left and stops 98 units out instead of leaving the disc.
    for (const auto& [waypoint, onDisc] : {std::pair<Vec3, Vec2>{{22, 0, 6}, {0, 42}}, {{0, 0, 1006}, {-98, 0}}}) {
        MapData::Waypoint = waypoint;
        game.Step();
        EXPECT_LT(Distance(Part("marker").Offset(), onDisc), 1);
        // While a waypoint is set, its marker takes the place of the goal's.
        EXPECT_FALSE(Part("cilj").IsShown());
    }
}

TEST(Minimap, LiesBeneathTheChatWidensOutsideTheHubAndHidesIndoors) {
    GameSession game;
    game.Play();
    const Minimap& minimap = *Scene::Find<Minimap>();
    // Earlier siblings are drawn first, so the lower index puts the minimap beneath.
    EXPECT_LT(minimap.Owner().SiblingIndex(), game.Hud().Root().Owner().FindChild("online")->SiblingIndex());

    game.Player().Teleport({0, 3, 95}, 0);
    game.RunFor(1);
    EXPECT_NEAR(minimap.MetersVisible(), 102.5f, 1);

    Lab::Enter(game.Player());
    game.Step();
    // Hidden through its alpha alone; the widget stays in the scene and can come back.
    EXPECT_EQ(minimap.alpha, 0);
    Lab::Exit(game.Player());
    game.Step();
    EXPECT_EQ(minimap.alpha, 1);
}

TEST(HubSnapshot, ShowsTheGroundTheRightWayRoundWithNobodyOnIt) {
    GameSession game(Output::OffScreen, {320, 180});
    game.Play();
    const auto addRedSlab = [](Node& parent, Vec3 position) {
        Primitives::Add(parent, "ploca", Shape::Cube, Mats::Solid({1, 0, 0}), {}, {4, 1, 4}).SetPosition(position);
    };
    const auto isRedAt = [](Vec3 position) {
        const Bitmap& picture = MapData::Snapshot->Pixels();
        // The picture begins at the hub's largest x and z, so both axes are turned round: ground
        // with a greater x lies further left.
        const Vec2 uv = (MapData::Hub.Max() - ToGround(position)) / MapData::Hub.Size();
        const Pixel pixel = picture.At(RoundToInt(uv.x * picture.width), RoundToInt(uv.y * picture.height));
        // The limits leave room for lighting to change the pure red of the slab.
        return pixel.r > 200 && pixel.g < 130;
    };
    const Vec3 standing{100, 40, -120}, carried{-60, 40, 50};
    addRedSlab(Node::Create("oznaka"), standing);
    // A child of the player, so it must be left out of the picture together with him.
    addRedSlab(game.Player().Owner(), carried);
    // Counted beforehand to show that taking the picture leaves the scene as it was. Effects may
    // grow in number as the game runs on, but none may be lost.
    const int lights = Light::All.Count(), effects = Effect::All.Count();

    ASSERT_TRUE(game.RunUntil([] { return MapData::Snapshot != nullptr; }));
    EXPECT_TRUE(isRedAt(standing));
    EXPECT_FALSE(isRedAt(carried));
    EXPECT_EQ(Light::All.Count(), lights);
    EXPECT_GE(Effect::All.Count(), effects);
    EXPECT_TRUE(Environment::Current().fog.enabled);
}

TEST(HubSnapshot, IsNeverWholeInMemoryWhileTheFramesAreDrawn) {
    GameSession game(Output::OffScreen, {320, 180});
    game.Play();
    for (int frame = 0; frame < 200 && !MapData::Snapshot; ++frame) {
        game.Step();
        // Every frame is drawn here, unlike in the test above, which can still read the pixels
        // because it captures nothing.
        game.Capture();
    }
    ASSERT_TRUE(MapData::Snapshot);
    EXPECT_TRUE(MapData::Snapshot->Pixels().IsEmpty());
}

TEST(HubSnapshot, IsTakenAStripAFrameHoweverManyViewsWait) {
    GameSession game(Output::OffScreen, {320, 180});
    game.Play();
    const auto taken = [] { return MapData::Snapshot != nullptr; };
    // The session's own first picture must be finished, or its frames would be counted too.
    ASSERT_TRUE(game.RunUntil(taken));
    const auto framesToRetake = [&](int views) {
        // Without a snapshot the waiting routines have something to build again.
        MapData::Snapshot = nullptr;
        Node& waiting = Node::Create("cekaonica");
        waiting.Add<MapWaiters>(views);
        const int64_t start = Clock::Frame();
        EXPECT_TRUE(game.RunUntil(taken));
        waiting.Destroy();
        return Clock::Frame() - start;
    };
    const int64_t byOne = framesToRetake(1);
    // Were each waiting view to advance the work, three would finish in fewer frames than one.
    EXPECT_EQ(framesToRetake(3), byOne);
}

}  // namespace
}  // namespace mt
