/*
 * Drives the full map through the mouse in a real session: clicks set and remove the waypoint,
 * drags and the wheel move the view, and sidebar buttons start fast travel. The tests convert
 * between ground, view points measured from the map's centre in canvas units, and screen pixels.
 * One test reads the drawn quads themselves to check clipping and order. The map must have
 * finished loading before it is used, which Open() sees to.
 */
#include "game/interface/map/map_view.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/input/input_feed.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/characters/enemies/enemy.h"
#include "game/core/state/game_state.h"
#include "game/interface/map/map_data.h"
#include "game/interface/map/map_layers.h"
#include "game/interface/map/map_markers.h"
#include "game/interface/map/map_sidebar.h"
#include "game/interface/map/minimap.h"
#include "game/world/streaming/open_world.h"
#include "support/found.h"
#include "support/game_session.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

/// The map opens on the hub at 55 times the 560 units that the 24 km of the world take.
constexpr float UnitsPerMetre = 55 * 560 / 24000.0f;

class MapViewTest : public testing::Test {
protected:
    /// The screen is twice the canvas, so that pixels cannot pass for units.
    MapViewTest() : game(Output::None, {2560, 1440}) { game.Play(); }

    // Waits for the legend, which shows that loading is over, then gives the map one more frame.
    // ASSERT_TRUE leaves only this method on failure, not the test that called it.
    void Open() {
        game.Hud().Toggle("map");
        ASSERT_TRUE(game.RunUntil([] { return IsShowing("LEGENDA"); }));
        game.Step();
    }

    static MapView& Map() { return Found(Scene::Find<MapView>(), "the map"); }
    // View points count from the map's centre with y upwards; {10, 0} lies 20 pixels to the right
    // of it.
    static Vec2 OnScreen(Vec2 viewPoint) { return Map().ScreenBounds().Center() + viewPoint * 2.0f; }

    /// Drags the map until that ground lies at the view point.
    void Bring(Vec3 ground, Vec2 viewPoint) {
        // Stops within half a unit of the point. The limit of 20 ends the loop if the map refuses
        // to move any further.
        for (int drag = 0; drag < 20 && Distance(Map().ToView(ground), viewPoint) > 0.5f; ++drag) {
            const Vec2 step = viewPoint - Map().ToView(ground);
            // A long way is split so that each drag stays near the middle of the map: 700 units
            // become drags of 300, 300 and 100, and none starts or ends more than 150 units from
            // the centre.
            const Vec2 part = Length(step) > 300 ? Normalized(step) * 300.0f : step;
            Drag(game, OnScreen(-part / 2.0f), OnScreen(part / 2.0f));
        }
    }

    GameSession game;
};

TEST_F(MapViewTest, AClickSetsTheWaypointOnWhatLiesThereAndAnotherRemovesIt) {
    Open();
    // The factory lies east and north of the player, which is left and up.
    const Vec3 factory{100, 0, -5};
    // Player minus target, because the view turns both ground axes round: +x runs left and +z runs
    // down. The player is at the centre when the map opens.
    const Vec2 point = ToGround(game.Player().Position() - factory) * UnitsPerMetre;
    ClickAt(game, OnScreen(point));
    ASSERT_TRUE(MapData::HasWaypoint);
    EXPECT_LT(FlatDistance(MapData::Waypoint, factory), 0.5f);
    EXPECT_GT(MapData::Waypoint.y, 3) << "on its roof";
    EXPECT_TRUE(MapData::RouteToWaypoint());

    // 20 units are about 15.6 m at this zoom, far enough from the marker to move it rather than
    // remove it.
    ClickAt(game, OnScreen(point + Vec2{0, 20}));
    EXPECT_TRUE(MapData::HasWaypoint) << "moved";
    // The marker now stands at 20, so this click is 16 units away from it, which is close enough
    // to remove it.
    ClickAt(game, OnScreen(point + Vec2{0, 4}));
    EXPECT_FALSE(MapData::HasWaypoint || MapData::RouteToWaypoint());
}

TEST_F(MapViewTest, OnlyAClickOnThePictureSetsAWaypoint) {
    Open();
    Click(game, *FindText("Lokacija:"));
    // The player's ground starts at the centre and must follow the pointer to the end of the drag,
    // without a waypoint being set on release.
    Drag(game, OnScreen({0, 0}), OnScreen({-50, 330}));
    EXPECT_FALSE(MapData::HasWaypoint);
    EXPECT_LT(Distance(Map().ToView(game.Player().Position()), {-50, 330}), 1);

    ClickAt(game, OnScreen({0, 0}));
    EXPECT_TRUE(MapData::HasWaypoint) << "a drag that ended off the map must not swallow the next click";

    ClickText(game, "Ukloni marker");
    // Shrinks the picture to its limit, so that a point 400 units left of the centre lies beside
    // it.
    Map().ZoomBy(0.001f);
    ClickAt(game, OnScreen({-400, 0}));
    EXPECT_FALSE(MapData::HasWaypoint);
}

TEST_F(MapViewTest, ZoomKeepsTheGroundUnderThePointerAndRevealsNames) {
    GameState::Discover("Šuma");
    Open();
    EXPECT_TRUE(IsShowing("ŠUMA"));
    EXPECT_FALSE(IsShowing("SKRIVENA PEĆINA"));

    const Vec3 ground{100, 0, -60};
    const Vec2 point = Map().ToView(ground);
    // The pointer has to be in place before the wheel turns, since the ground beneath it is what
    // must stay put.
    InputFeed::MoveMouseTo(OnScreen(point));
    for (int i = 0; i < 5; ++i) {
        InputFeed::TurnWheel(-1);
        game.Step();
    }
    // Five notches out from 55, each dividing by 1.2: 55 / 2.488 is about 22.1.
    EXPECT_NEAR(Map().Zoom(), 22.1f, 0.1f);
    EXPECT_LT(Distance(Map().ToView(ground), point), 0.5f);
    EXPECT_FALSE(IsShowing("ŠUMA"));

    // A hundredfold would give about 2210, so the upper limit of 160 takes hold.
    Map().ZoomBy(100);
    EXPECT_EQ(Map().Zoom(), 160);
    Map().ZoomBy(0.001f);
    Drag(game, OnScreen({0, 0}), OnScreen({200, 200}));
    EXPECT_LT(Distance(Map().ToView({}), {0, 60}), 0.5f) << "the picture cannot be dragged away";
}

/// A quad that a mark on the map draws, where it shows on the screen once its clip has cut it.
struct ShownMark {
    Widget* widget;
    Rect area;
};

/// Everything that the marks draw, in the order it is drawn.
std::vector<ShownMark> ShownMarks() {
    DrawList list;
    std::vector<WidgetTree::Drawn> drawn;
    // Fills the list with quads and, beside it, records which range of them each widget drew.
    Ui::DrawCanvases(list, &drawn);
    const Node& marks = Found(Scene::Find<MapMarkers>(), "the marks").Owner();
    std::vector<ShownMark> shown;
    for (const WidgetTree::Drawn& each : drawn) {
        // Ownership in the scene tree decides what is a mark; other widgets on the canvases are
        // dropped.
        if (!each.widget->Owner().IsWithin(marks)) continue;
        for (const DrawList::Batch& batch : list.batches) {
            // Walks the overlap of the batch and the widget, whose ranges need not line up: quads
            // 10 to 29 in a batch and 25 to 39 in a widget leave 25 to 29.
            for (int quad = std::max(batch.firstQuad, each.first);
                 quad < std::min(batch.firstQuad + batch.quadCount, each.end); ++quad) {
                const Rect area = list.QuadArea(quad).Common(batch.clip.rect);
                // Quads that the clip cuts away entirely do not show, so they are left out.
                if (area.width > 0 && area.height > 0) shown.push_back({each.widget, area});
            }
        }
    }
    return shown;
}

TEST_F(MapViewTest, NamesAndMarksKeepToTheMapBesideTheSidebarAndNamesLieOverTheRoute) {
    Open();
    const Town* city = nullptr;
    const Town* village = nullptr;
    for (const Town& town : OpenWorld::I->Towns()) {
        // A reference to one of the two pointers, so the assignment below updates the right one.
        // Small towns would fall to the village's pointer and are therefore skipped first.
        const Town*& nearest = town.kind == TownKind::City ? city : village;
        if (town.kind == TownKind::SmallTown) continue;
        if (!nearest || Length(ToGround(town.Center())) < Length(ToGround(nearest->Center()))) nearest = &town;
    }
    ASSERT_TRUE(city && village);
    // The route ends in the city, which brings its line and the city's name together.
    MapData::Waypoint = city->Center();
    MapData::HasWaypoint = true;
    MapData::UpdateRoute(game.Player().Position(), true);

    // Two to five presses of "+" from where the map opens outside the hub.
    for (const float zoom : {16.4f, 22.1f, 29.9f, 40.4f}) {
        // ZoomBy() multiplies, so dividing by the current zoom lands on the wanted value.
        Map().ZoomBy(zoom / Map().Zoom());
        const Vec2 view = Map().Size();
        // On the sidebar's edge, by the legend and by the buttons.
        const float edge = view.x / 2 - MapSidebar::Width - MapSidebar::Margin;
        for (const Town* town : {city, village}) {
            // With the town's centre right on the edge, its name would run over the sidebar if it
            // were not clipped.
            for (const Vec2& point : {Vec2{edge, 40}, Vec2{edge, -view.y / 2 + 90}}) {
                Bring(town->Center(), point);
                game.Step();
                const Rect map = Map().ScreenBounds();
                // The map's area up to the sidebar, with one pixel to spare on each side for
                // rounding.
                const Rect beside =
                    Rect::Between(map.Min(), {Scene::Find<MapSidebar>()->ScreenBounds().x, map.Max().y}).Grown(1);
                const std::vector<ShownMark> marks = ShownMarks();
                int outside = 0;
                bool named = false, routeOverName = false;
                for (const auto& [widget, area] : marks) {
                    outside += !(beside.Contains(area.Min()) && beside.Contains(area.Max()));
                    const auto* label = dynamic_cast<Label*>(widget);
                    // Compared in lower case because the map may write names in capitals.
                    named = named || (label && Text::Lower(label->PlainText()) == Text::Lower(town->name));
                    // Marks come in drawing order, so a route line met after the name would lie
                    // over it.
                    routeOverName = routeOverName || (named && dynamic_cast<RouteLine*>(widget));
                }
                const std::string where = fmt::format("about {} at zoom {}, by {}", town->name, zoom, point.y);
                EXPECT_EQ(outside, 0) << "of " << marks.size() << " quads " << where;
                // Also keeps the test from passing on an empty list, where nothing could be
                // outside.
                EXPECT_TRUE(named) << where;
                EXPECT_FALSE(routeOverName) << where;
            }
        }
    }
}

TEST_F(MapViewTest, FastTravelGoesToDiscoveredTownsUnlessThePlayerIsChased) {
    const Town& town = OpenWorld::I->Towns().front();
    Open();
    ClickText(game, "Brzo putovanje");
    EXPECT_TRUE(IsShowing("Još nisi otkrio nijedno naselje."));
    EXPECT_FALSE(IsShowing(town.name + " ("));

    GameState::Discover(town.name);
    // The list is already open without the town: the first click closes it and the second opens it
    // afresh.
    ClickText(game, "Brzo putovanje");
    ClickText(game, "Brzo putovanje");
    Enemy& chaser = *Enemy::All.begin();
    // A single enemy in pursuit is enough to refuse the journey, and the map then stays open.
    chaser.state = Enemy::S::Potjera;
    ClickText(game, town.name + " (");
    EXPECT_EQ(game.Hud().OverlayName(), "map");

    chaser.state = Enemy::S::Patrola;
    ClickText(game, town.name + " (");
    EXPECT_LT(FlatDistance(game.Player().Position(), town.Center()), town.R);
    EXPECT_FALSE(game.Hud().MenuOpen());
    // Travelling must also let the game's time run again, not just close the map.
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(MapViewTest, AMapClosedWhileLoadingLeavesTheNextOneToFinish) {
    // Keeps the minimap from building the same picture, so that loading depends on the map view
    // alone.
    Scene::Find<Minimap>()->StopRoutines();
    game.Hud().Toggle("map");
    game.Step(4);
    EXPECT_TRUE(IsShowing("Učitavam mapu…"));
    // Closes the map in the middle of loading; the picture must still be completed for the next
    // one.
    game.Hud().Close();
    game.Step(4);

    Open();
    EXPECT_EQ(MapData::Snapshot->Height(), 1879);
    EXPECT_FALSE(IsShowing("Učitavam mapu…"));
}

}  // namespace
}  // namespace mt
