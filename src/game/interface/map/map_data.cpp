/*
 * Answers where a position lies, what the map may name, whom it marks as a friend and which way
 * leads to the current target. The answers about places work with or without an open world,
 * falling back on the hub's own rectangle and table. `UpdateRoute` owns the shared route: it
 * settles the waypoint first, then asks `FindWay` for a path to it or to the objective, and the
 * map's views read the result.
 */
#include "game/interface/map/map_data.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "engine/scene/clock.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/people/bodyguard.h"
#include "game/characters/people/pedestrian.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/interior.h"
#include "game/world/streaming/map_images.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

/// Hacking them all reveals the whole hub.
constexpr std::array Antennas{"antena_1", "antena_2", "antena_3"};

constexpr double RouteSeconds = 0.6;
constexpr float ArrivalRadius = 4;
/// How far from walkable ground a walk may begin and end.
constexpr float StartReach = 4, TargetReach = 8;

std::vector<Vec3> WayByRoad(Vec3 from, Vec3 to) {
    if (!OpenWorld::I || (OpenWorld::InHub(from) && OpenWorld::InHub(to))) return {};
    return OpenWorld::I->Route(from, to);
}

std::vector<Vec3> WayOnFoot(Vec3 from, Vec3 to) {
    const std::optional<Vec3> start = Navigation::Nearest(from, StartReach);
    const std::optional<Vec3> end = Navigation::Nearest(to, TargetReach);
    if (!start || !end) return {};
    return Navigation::FindPath(*start, *end).corners;
}

// Takes the first way that has at least two points, by road before on foot. Within the hub
// `WayByRoad` is empty, so walking decides there. The straight line at the end means a caller gets
// at least two points even when no path is found.
std::vector<Vec3> FindWay(Vec3 from, Vec3 to) {
    for (const auto find : {WayByRoad, WayOnFoot}) {
        if (std::vector<Vec3> way = find(from, to); way.size() > 1) return way;
    }
    return {from, to};
}

}  // namespace

// The order matters, as `LocationName` searches from the back: (0, -170) lies in both `Centralni
// grad` and `Metro stanica M7`, and the later, smaller one wins. The first `HomeAreas` entries
// must stay in front.
const std::array<MapData::Area, 14> MapData::Areas{{
    {"Dvorište", {-26, -20, 52, 40}},
    {"Stara Hala", {-12, 22, 24, 16}},
    {"Garaža sektora B", {14, -6, 12, 12}},
    {"Skladište SKL-3", {-24, -24, 18, 14}},
    {"Kotlovnica", {-30, -2, 8, 12}},
    {"Stambena zgrada", {8, -30, 14, 12}},
    {"Sjeverna kapija", {-3.5f, -45, 7, 26}},
    {"Centralni grad", {-70, -176, 140, 130}},
    {"Industrijska zona", {42, -40, 100, 100}},
    {"Šuma", {-140, -60, 94, 144}},
    {"Fabrika „Trusa“", {80, -20, 45, 35}},
    {"Neprijateljski kamp", {52, 28, 28, 30}},
    {"Metro stanica M7", {-8, -176, 16, 10}},
    {"Skrivena pećina", {-135, -40, 14, 10}},
}};

Rect MapData::World() {
    return OpenWorld::I ? OpenWorld::WorldRect : Hub;
}

std::string MapData::LocationName(Vec3 position) {
    if (Interior::Inside) return Interior::Name;
    if (OpenWorld::I && !OpenWorld::InHub(position)) return OpenWorld::I->LocationName(position);
    for (auto area = Areas.rbegin(); area != Areas.rend(); ++area) {
        if (area->ground.Contains(ToGround(position))) return std::string(area->name);
    }
    return OpenWorld::I ? "Morvena Trusa" : "Divljina";
}

bool MapData::Discovered(std::string_view place) {
    return std::ranges::find(GameState::Discovered, place) != GameState::Discovered.end();
}

// `area` must be an index into `Areas`, as it is not checked against the table's size.
bool MapData::Known(size_t area) {
    return area < HomeAreas || Discovered(Areas[area].name) || std::ranges::all_of(Antennas, GameState::Flag);
}

// Works by exclusion: a new kind of character counts as a friend until it is ruled out here.
bool MapData::IsFriend(const NpcBase& character) {
    return character.IsActive() && !dynamic_cast<const Enemy*>(&character) &&
           !dynamic_cast<const Pedestrian*>(&character) && !dynamic_cast<const Bodyguard*>(&character);
}

// Between rebuilds the old route stands, so arrival too may be noticed up to 0.6 seconds late. A
// forced call also puts off the next regular rebuild.
void MapData::UpdateRoute(Vec3 from, bool force) {
    if (!force && Clock::PreciseRealTime() < _routeDue) return;
    _routeDue = Clock::PreciseRealTime() + RouteSeconds;

    if (HasWaypoint && FlatDistance(from, Waypoint) < ArrivalRadius) {
        HasWaypoint = false;
        GameState::Say("Stigao si do markera.");
    }
    // Set after the arrival test, so that on reaching the waypoint the same call already turns to
    // the objective and the line's colour agrees with its route.
    _routeToWaypoint = HasWaypoint;
    if (HasWaypoint) {
        _route = FindWay(from, Waypoint);
    } else if (const std::optional<Goal> goal = ObjectivePosition()) {
        _route = FindWay(from, goal->pos);
    } else {
        _route.clear();
    }
}

TexturePtr MapData::WorldTex() {
    return OpenWorld::I ? OpenWorld::I->Maps().WorldTexture() : nullptr;
}

TexturePtr MapData::RegionTex() {
    return OpenWorld::I ? OpenWorld::I->Maps().RegionTexture() : nullptr;
}

Rect MapData::RegionRect() {
    return OpenWorld::I ? OpenWorld::I->Maps().RegionArea() : Rect{};
}

}  // namespace mt
