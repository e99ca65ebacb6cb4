/*
 * Loads the map's data, then stacks the picture, the markers and the sidebar, and steers the first
 * two through one shared MapFrame. Dragging, the wheel and the sidebar's buttons change `_frame`
 * and `_zoom` by way of SetZoom and CenterOn, and LateUpdate hands the result to the layers.
 * `_picture` doubles as the sign that loading is done, and the pointer handlers do nothing to the
 * map before that. The waypoint lives in MapData, so it outlasts this view and is shared with the
 * minimap.
 */
#include "game/interface/map/map_view.h"

#include "engine/physics/physics.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/map/map_data.h"
#include "game/interface/map/map_markers.h"
#include "game/interface/map/map_sidebar.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr Color Backdrop{0.1f, 0.12f, 0.09f};

constexpr float HubZoom = 55, CountryZoom = 9, MostZoom = 160;
/// For a scene without the open world, whose map is the hub alone.
constexpr float LoneHubZoom = 1.6f, MostLoneHubZoom = 7;
constexpr float WheelZoom = 1.2f;

/// Canvas units.
constexpr float MostEmptyEdge = 60, WaypointGrabRadius = 18;
/// Above every peak.
constexpr float SkyHeight = 600;

float OpeningZoom() {
    if (!OpenWorld::I) return LoneHubZoom;
    const PlayerController* player = GameController::Player();
    return !player || OpenWorld::InHub(player->Position()) ? HubZoom : CountryZoom;
}

// `force` is true when the map opens or the waypoint changes, and false for the call in
// LateUpdate. Without a player there is no position to route from, and the route stays as it is.
void Reroute(bool force) {
    if (const PlayerController* player = GameController::Player()) MapData::UpdateRoute(player->Position(), force);
}

/// On a roof, if there is one.
Vec3 TopmostSurfaceAt(Vec3 point) {
    // The ray starts at 600 and is 1200 long, so it reaches down to -600. If it hits nothing, the
    // terrain's height is used, or 0 without the open world.
    if (const auto hit = Physics::RayCast(WithY(point, SkyHeight), Axis::Down, 2 * SkyHeight)) {
        return WithY(point, hit->point.y);
    }
    return WithY(point, OpenWorld::I ? OpenWorld::I->Height(point.x, point.z) : 0);
}

void SetWaypoint(Vec3 position) {
    MapData::Waypoint = position;
    MapData::HasWaypoint = true;
    GameState::Say("Marker postavljen — prati ljubičastu rutu.");
    Audio::Play("klik", 0.6f);
    Reroute(true);
}

}  // namespace

MapView::MapView() : Image(Backdrop) {
    clip = ClipShape::Rectangle;
}

Routine MapView::Load() {
    UiKit::Label(*this, "Učitavam mapu…", 22, UiKit::TextC, Align::Center).Stretch();
    co_await MapData::Build();
    // Takes away the loading text, and would take the layers too if it came after them.
    Clear();

    _picture = Add<MapPicture>("slika");
    _markers = Add<MapMarkers>("oznake");
    Add<MapSidebar>("legenda", *this);
    // The zoom comes first, because CenterOn works out its limits from the scale that SetZoom
    // sets.
    SetZoom(OpeningZoom());
    CenterOnPlayer();
    Reroute(true);
}

void MapView::LateUpdate() {
    if (!_picture) return;
    Reroute(false);
    // Arrange places the markers by their frame, so the frame has to be handed over before it
    // runs.
    _picture->frame = _markers->frame = _frame;
    _markers->Arrange(_zoom);
}

void MapView::SetZoom(float zoom) {
    _zoom = Clamp(zoom, 1, OpenWorld::I ? MostZoom : MostLoneHubZoom);
    const Vec2 fittingScales = Size() / MapData::World().Size();
    // The smaller scale lets the whole world fit: a view of 1000 by 600 over a world of 2000 by
    // 2000 gives 0.5 and 0.3, and at zoom 9 the scale becomes 0.3 × 9 = 2.7 units per metre.
    _frame.scale = std::min(fittingScales.x, fittingScales.y) * _zoom;
}

void MapView::ZoomBy(float factor, Vec2 around) {
    const Vec3 anchor = _frame.ToWorld(around);
    SetZoom(_zoom * factor);
    CenterOn(ToGround(anchor) + around / _frame.scale);
}

void MapView::CenterOnPlayer() {
    const PlayerController* player = GameController::Player();
    CenterOn(player ? ToGround(player->Position()) : MapData::World().Center());
}

void MapView::CenterOn(Vec2 ground) {
    const Rect world = MapData::World();
    // How far the centre may stray from the world's middle. With a world 2000 wide, a view 1000
    // wide and a scale of 2, that is 1000 - (500 - 60) / 2 = 780, which leaves 60 empty units at
    // the edge. Where the world is smaller than the view, the bound of 0 keeps it centred.
    const Vec2 reach = glm::max(world.Size() / 2.0f - (Size() / 2.0f - MostEmptyEdge) / _frame.scale, 0.0f);
    _frame.center = glm::clamp(ground, world.Center() - reach, world.Center() + reach);
}

void MapView::RemoveWaypoint() {
    // The old position stays in `MapData::Waypoint`, so readers must ask this flag first.
    MapData::HasWaypoint = false;
    Reroute(true);
}

bool MapView::OnDrag(const PointerEvent& event) {
    // View points count from the middle, so the negated drag is the point that has to become the
    // new centre.
    if (_picture) CenterOn(ToGround(_frame.ToWorld(-event.delta / PixelsPerUnit())));
    return true;
}

bool MapView::OnWheel(const PointerEvent& event) {
    if (_picture) ZoomBy(event.wheel > 0 ? WheelZoom : 1 / WheelZoom, ViewPointOf(event));
    return true;
}

bool MapView::OnClick(const PointerEvent& event) {
    const Vec2 point = ViewPointOf(event);
    const Vec3 ground = _frame.ToWorld(point);
    if (!_picture || !MapData::World().Contains(ToGround(ground))) return true;

    if (MapData::HasWaypoint && Distance(ToView(MapData::Waypoint), point) < WaypointGrabRadius) {
        GameState::Say("Marker uklonjen.");
        RemoveWaypoint();
    } else {
        SetWaypoint(TopmostSurfaceAt(ground));
    }
    return true;
}

}  // namespace mt
