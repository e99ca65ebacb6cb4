/*
 * Draws the surroundings of the player on a round disc that turns with the camera. OnAdded builds
 * the disc with the picture and the route, then the frame around it and the markers on top. In
 * LateUpdate, Follow has to run before the characters and the destination are marked, since it
 * sets the `_frame` and `_metersVisible` that they are placed by. Enemies and friends share a pool
 * of dots that is handed out afresh each frame.
 */
#include "game/interface/map/minimap.h"

#include "engine/graphics/camera.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/map/map_data.h"
#include "game/interface/map/map_layers.h"
#include "game/places/interiors/interior.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr float Diameter = 2 * Minimap::Radius;
constexpr float MobileScale = 0.75f;
constexpr float RouteWidth = 4;

constexpr float HubRange = 55, WalkingRange = 110, DrivingRange = 190;
constexpr float RangeEasing = 2;
/// Enemies show a little before they are in range, on the frame.
constexpr float EnemyRangeShare = 1.05f;

constexpr Color UnawareEnemy{1, 0.45f, 0.4f, 0.85f};
constexpr float EnemySize = 10, BossSize = 14, FriendSize = 12;
/// How far inside the rim each waits when what it marks is out of range.
constexpr float NorthMargin = 2, MarkerMargin = 7, GoalMargin = 9;

float RangeFor(const PlayerController& player) {
    if (!OpenWorld::I || OpenWorld::InHub(player.Position())) return HubRange;
    return player.driving ? DrivingRange : WalkingRange;
}

}  // namespace

void Minimap::OnAdded() {
    Widget::OnAdded();
    // Starting at the hub's range, the map widens gradually if the player begins outside it.
    _metersVisible = HubRange;
    if (Settings::IsMobile()) {
        Pin(Align::UpperLeft, {16, -124}, Vec2(Diameter)).scale = MobileScale;
    } else {
        Pin(Align::LowerLeft, {18, 34}, Vec2(Diameter));
    }

    MapData::Icon(*this, MapData::Circle(), {0, 0, 0, 0.75f}, Diameter + 10, "obrub");
    Image& disc = MapData::Icon(*this, MapData::Circle(), {0.12f, 0.16f, 0.11f}, Diameter, "maska");
    disc.clip = ClipShape::Circle;
    _picture = disc.Add<MapPicture>("sadrzaj");
    _route = disc.Add<RouteLine>("ruta", RouteWidth);
    MapData::Icon(*this, MapData::Ring(), UiKit::Red.WithAlpha(0.9f), Diameter + 6, "prsten");
    BuildMarkers();
    _street = UiKit::Label(*this, "", 13, UiKit::TextC, Align::UpperCenter);
    _street->Anchor({0, 0}, {1, 0}, {-40, -22}, {40, -2});

    Run(MapData::Build());
}

void Minimap::BuildMarkers() {
    // Beside the disc and not inside it, so that its circular clip does not cut the marks that sit
    // on the rim, such as north and enemies just out of range.
    Widget& markers = Add("oznake");
    _goal = MapData::Icon(markers, MapData::Star(), MapData::RouteObjective, 18, "cilj").Show(false);
    _waypoint = MapData::Icon(markers, MapData::Circle(), MapData::RouteWaypoint, 13, "marker").Show(false);
    _north = MapData::Icon(markers, MapData::Circle(), Color::Shade(0.05f, 0.95f), 20, "sjever");
    UiKit::Label(*_north, "S", 13, Colors::White, Align::Center).Stretch();
    // Made before the player's arrow, so that dots added to it later still lie under the arrow.
    _dots = markers.Add("tacke");
    _me = MapData::Icon(markers, MapData::Arrow(), Colors::White, 20, "ja");
}

void Minimap::LateUpdate() {
    // Inside an interior the map turns transparent, but the code below goes on keeping it up to
    // date.
    alpha = Interior::Inside ? 0 : 1;
    const PlayerController* player = GameController::Player();
    if (!player) return;
    MapData::UpdateRoute(player->Position());
    Follow(*player);
    MarkCharacters(player->Position());
    MarkDestination();
    _street->SetText(MapData::LocationName(player->Position()));
}

void Minimap::Follow(const PlayerController& player) {
    // The range glides toward its target instead of jumping when the player gets into a car or
    // leaves the hub. At 55 metres the scale is 105 / 55, about 1.9 units per metre; at 190 it is
    // about 0.55.
    _metersVisible = Lerp(_metersVisible, RangeFor(player), Easing(RangeEasing, Clock::RealDelta()));
    // The map turns with the camera, or with the player himself while he has none.
    const Node& eye = player.cam ? player.cam->Owner() : player.Owner();
    _frame = {.center = ToGround(player.Position()),
              .scale = Radius / _metersVisible,
              .heading = MapData::MapAngle(eye.Forward())};
    _picture->frame = _route->frame = _frame;
    // The disc is already turned by the heading, so the arrow shows just the difference: it points
    // straight up when the player faces the way the camera looks.
    _me->rotation = MapData::MapAngle(player.Owner().Forward()) - _frame.heading;
    _north->MoveTo(MapFrame::Turned({0, Radius - NorthMargin}, -_frame.heading));
}

void Minimap::MarkCharacters(Vec3 playerPosition) {
    size_t used = 0;
    const auto mark = [&](Vec2 point, Color color, float size) {
        Image& dot = Pool(used++);
        dot.color = color;
        dot.Show().Resize(Vec2(size)).MoveTo(point);
    };
    for (const Enemy& enemy : Enemy::All) {
        // At a range of 55 metres the limit is 57.75, which lies 110.25 units from the centre,
        // just past the rim at 105. Enemies are not pulled in to the rim as friends are, so this
        // test is what keeps the distant ones off the screen.
        if (enemy.IsDead() || Distance(enemy.Position(), playerPosition) > EnemyRangeShare * _metersVisible) continue;
        mark(_frame.ToView(enemy.Position()), enemy.IsFighting() ? MapData::EnemyC : UnawareEnemy,
             enemy.boss ? BossSize : EnemySize);
    }
    for (const NpcBase& character : NpcBase::Everyone) {
        if (MapData::IsFriend(character)) mark(OnDisc(character.Position(), MarkerMargin), MapData::Friend, FriendSize);
    }
    while (used < _pool.size()) _pool[used++]->Show(false);
}

void Minimap::MarkDestination() {
    // A waypoint takes the goal's place here, whereas the full map shows both.
    const auto goal = MapData::HasWaypoint ? std::nullopt : MapData::ObjectivePosition();
    _goal->Show(goal.has_value());
    if (goal) _goal->MoveTo(OnDisc(goal->pos, GoalMargin));
    _waypoint->Show(MapData::HasWaypoint);
    if (MapData::HasWaypoint) _waypoint->MoveTo(OnDisc(MapData::Waypoint, MarkerMargin));
}

Image& Minimap::Pool(size_t index) {
    // Grows by one dot at a time, so indices must come without gaps, as MarkCharacters counts them
    // from 0. An index beyond the pool's size would read outside it.
    if (index == _pool.size()) _pool.emplace_back(MapData::Icon(*_dots, MapData::Dot(), Colors::White, 0, "tacka"));
    return *_pool[index];
}

Vec2 Minimap::OnDisc(Vec3 position, float margin) const {
    // With a range of 55 metres, a friend 110 metres away would lie 210 units out; a margin of 7
    // brings him back to 98 in the same direction.
    return ClampLength(_frame.ToView(position), Radius - margin);
}

}  // namespace mt
