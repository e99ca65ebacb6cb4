/*
 * Makes the marks of the full map once, when the layer is added, and afterwards shows, hides and
 * moves them. The making fills two lists: landmarks with a fixed position and a least zoom, and
 * blips that follow a component. The route, its ends and the player have members of their own.
 * Arrange passes the frame on to the route and hands the rest to Place, which turns a world
 * position into a view point or hides the widget. `frame` must hold the current view before
 * Arrange runs, as MapView::LateUpdate sees to.
 */
#include "game/interface/map/map_markers.h"

#include <array>

#include "engine/base/text.h"
#include "game/characters/body/npc_base.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/interaction/pickup.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/map/map_data.h"
#include "game/interface/map/map_sidebar.h"
#include "game/places/interiors/poi.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

// The least zooms are on MapView's scale, where 1 fits the whole world. At a zoom of 9, the middle
// row shows its names (2.2) and not yet its businesses (11), while the last row shows both (0 and
// 7).
struct TownLook {
    float nameSize;
    float nameZoom;
    float businessZoom;
};

/// By `TownKind`.
constexpr std::array TownLooks{
    TownLook{.nameSize = 11, .nameZoom = 4.5f, .businessZoom = 16},
    TownLook{.nameSize = 13, .nameZoom = 2.2f, .businessZoom = 11},
    TownLook{.nameSize = 16, .nameZoom = 0, .businessZoom = 7},
};
// Both are below the 55 at which the map opens in the hub, so the zoom hides neither there.
constexpr float HubBusinessZoom = 22, HubAreaZoom = 25;

// Place also adds this width to the view's size, 110 units to each side, so that a centred name is
// not dropped while part of it is still in view.
constexpr Vec2 NameBox{220, 24};
constexpr float RouteWidth = 5;

const TownLook& LookOf(TownKind kind) {
    // The value indexes the table unchecked, so a new TownKind needs a row at its own place.
    return TownLooks[static_cast<size_t>(kind)];
}

Widget& AddName(Widget& parent, std::string_view name, float size, float opacity, bool bold) {
    Label& label = UiKit::Label(parent, name, size, Color::Shade(1, opacity), Align::Center);
    return label.SetBold(bold).SetOutline(UiKit::Bg, 1).Resize(NameBox);
}

std::optional<Vec3> OnlyIf(bool shown, Vec3 position) {
    return shown ? std::optional(position) : std::nullopt;
}

}  // namespace

void MapMarkers::OnAdded() {
    MapLayer::OnAdded();
    clip = ClipShape::Rectangle;
    // Drawn in this order: the route over the places and under the names, which roads would otherwise cut.
    MarkBusinesses();
    MarkFriends();
    MarkItems();
    MarkRoute();
    NameAreas();
    if (OpenWorld::I) NameTowns();
    MarkEnds();
}

Rect MapMarkers::ClipArea() const {
    const Vec2 size = LaidOutSize();
    // A view 1000 wide is cut at 750, where the sidebar begins. Without the bound of 0, a view
    // narrower than 250 would get a negative width.
    return Rect::Between({}, {std::max(0.0f, size.x - MapSidebar::Width - MapSidebar::Margin), size.y});
}

void MapMarkers::NameAreas() {
    for (size_t i = MapData::HomeAreas; i < MapData::Areas.size(); ++i) {
        if (!MapData::Known(i)) continue;
        const auto& [name, ground] = MapData::Areas[i];
        // Without the open world the least zoom is 0, and as MapView keeps its zoom at 1 or more,
        // zooming out does not hide the name.
        _labels.push_back({AddName(*this, Text::Upper(name), 13, 0.92f, true), FromGround(ground.Center()),
                           OpenWorld::I ? HubAreaZoom : 0});
    }
}

void MapMarkers::NameTowns() {
    for (const Town& town : OpenWorld::I->Towns()) {
        const bool city = town.kind == TownKind::City;
        const float opacity = MapData::Discovered(town.name) ? 0.95f : 0.6f;
        const TownLook& look = LookOf(town.kind);
        Widget& name = AddName(*this, city ? Text::Upper(town.name) : town.name, look.nameSize, opacity, city);
        // Above the town: in its middle, the name would lie under the marks of its businesses.
        _labels.push_back({name.SetPivot({0.5f, 0}), town.Center() + Axis::Back * town.R, look.nameZoom});
    }
}

void MapMarkers::MarkBusinesses() {
    for (const Poi::Item& place : Poi::All()) {
        const bool prominent = place.kind == PlaceKind::Hotel || place.kind == PlaceKind::Policija;
        Image& icon = MapData::Icon(*this, MapData::Diamond(), Poi::Col(place.kind), prominent ? 24 : 20, "zgrada");
        const TextStyle letter{
            .size = 10, .color = Colors::Black, .align = Align::Center, .bold = true, .wraps = false};
        icon.Add<Label>("slovo", Poi::Letter(place.kind), letter).Stretch();
        const float leastZoom = OpenWorld::InHub(place.pos) ? HubBusinessZoom : LookOf(place.townKind).businessZoom;
        _labels.push_back({icon, place.pos, leastZoom});
    }
}

void MapMarkers::MarkFriends() {
    // Friendship is asked about here once, so a character who becomes a friend while the map is
    // open gets no icon until the next opening. The minimap asks anew each frame.
    for (NpcBase& character : NpcBase::Everyone) {
        if (!MapData::IsFriend(character)) continue;
        Image& icon = MapData::Icon(*this, MapData::Circle(), MapData::Friend, 16, "prijatelj");
        UiKit::Label(icon, character.displayName, 13, MapData::Friend, Align::MiddleLeft)
            .Anchor({1, 0.5f}, {1, 0.5f}, {4, -10}, {124, 10});
        _blips.push_back({icon, character});
    }
}

void MapMarkers::MarkItems() {
    for (Interactable& thing : Interactable::All) {
        if (!dynamic_cast<Pickup*>(&thing)) continue;
        _blips.push_back({MapData::Icon(*this, MapData::Diamond(), ItemColor.WithAlpha(0.85f), 9, "predmet"), thing});
    }
}

void MapMarkers::MarkRoute() {
    _route = Add<RouteLine>("ruta", RouteWidth);
}

void MapMarkers::MarkEnds() {
    _goal = MapData::Icon(*this, MapData::Star(), MapData::RouteObjective, 26, "cilj");
    _waypoint = MapData::Icon(*this, MapData::Circle(), MapData::RouteWaypoint, 18, "marker");
    MapData::Icon(*_waypoint, MapData::Circle(), Colors::White, 8);
    _me = MapData::Icon(*this, MapData::Circle(), {0.1f, 0.5f, 1, 0.35f}, 40, "ja");
    // A child of the disc, so that moving, hiding or turning `_me` carries the arrow along.
    MapData::Icon(*_me, MapData::Arrow(), Colors::White, 26);
}

void MapMarkers::Arrange(float zoom) {
    for (const auto& [widget, position, leastZoom] : _labels) Place(*widget, OnlyIf(zoom >= leastZoom, position));
    for (const auto& [widget, subject] : _blips) {
        // The reference is tested outside OnlyIf, because the arguments are evaluated before the
        // call and a subject that is gone has no position to ask for.
        Place(*widget, subject ? OnlyIf(subject->IsActive(), subject->Position()) : std::nullopt);
    }

    _route->frame = frame;
    const std::optional<MapData::Goal> goal = MapData::ObjectivePosition();
    Place(*_goal, goal ? std::optional(goal->pos) : std::nullopt);
    Place(*_waypoint, OnlyIf(MapData::HasWaypoint, MapData::Waypoint));
    const PlayerController* player = GameController::Player();
    Place(*_me, player ? std::optional(player->Position()) : std::nullopt);
    // MapView leaves the frame's heading alone, so the angle is used as it is; the minimap has to
    // subtract its own heading.
    if (player) _me->rotation = MapData::MapAngle(player->Owner().Forward());
}

void MapMarkers::Place(Widget& widget, const std::optional<Vec3>& position) {
    // A missing position gives the point of the world's origin, which goes unused because
    // `inSight` is then false.
    const Vec2 point = frame.ToView(position.value_or(Vec3{}));
    const bool inSight = position && Rect::Around({}, LaidOutSize() + NameBox.x).Contains(point);
    widget.Show(inSight);
    if (inSight) widget.MoveTo(point);
}

}  // namespace mt
