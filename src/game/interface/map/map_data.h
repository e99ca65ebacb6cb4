#pragma once

// What the full map, the minimap, the coach and the objective line agree on: where things are, what places are called,
// where the player should go and by which way. It lasts as long as the process and none of it is saved.
//
// Every map has north (-z) at its top and +x at its left, as the ground looks from above. So has every picture on one.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/texture.h"
#include "engine/scene/routine.h"
#include "game/world/generation/landscape.h"

namespace mt {

class Image;
class NpcBase;
class Widget;
struct Objective;

class MapData {
public:
    struct Area {
        std::string_view name;  ///< As it stands in `GameState::Discovered`.
        Rect ground;
    };

    struct Goal {
        Vec3 pos;
        std::string label;
    };

    static constexpr Rect Hub = Landscape::HubRect;
    /// The hub's named places. Where they overlap, the later one counts.
    static const std::array<Area, 14> Areas;
    /// The first of `Areas`, in which the game begins: always known, and too obvious for a label.
    static constexpr size_t HomeAreas = 2;

    static constexpr Color RouteWaypoint{0.72f, 0.35f, 1};
    static constexpr Color RouteObjective{1, 0.82f, 0.15f};
    static constexpr Color Friend{0.3f, 0.65f, 1};
    static constexpr Color EnemyC{1, 0.22f, 0.18f};

    // Places

    /// The ground that the map shows: the open world, or the hub while there is none.
    static Rect World();
    /// 0 for north and 90 for +x, which on a map is anticlockwise.
    static float MapAngle(Vec3 direction) { return Degrees(std::atan2(direction.x, -direction.z)); }
    static std::string LocationName(Vec3 position);
    static bool Discovered(std::string_view place);
    /// Whether the entry of `Areas` may be named on the map.
    static bool Known(size_t area);
    /// Whether the maps mark this character as a friend.
    static bool IsFriend(const NpcBase& character);

    // The goal

    /// The active job's target, else the first active quest that can be placed, else whoever begins the story.
    /// Cheap enough for every frame.
    static std::optional<Goal> ObjectivePosition();

    // The route

    static inline bool HasWaypoint = false;
    static inline Vec3 Waypoint{0, 0, 0};

    /// From where the player last was to the waypoint, or else to the goal. Empty when there is neither.
    static const std::vector<Vec3>& Route() { return _route; }
    static bool RouteToWaypoint() { return _routeToWaypoint; }
    /// Call it every frame: unless forced, it rebuilds the route only now and then. Arriving clears the waypoint.
    static void UpdateRoute(Vec3 from, bool force = false);

    // The pictures. Each is null until it has been made.

    static TexturePtr WorldTex();
    /// The player's surroundings in more detail, and the ground that this covers.
    static TexturePtr RegionTex();
    static Rect RegionRect();
    /// Covers `Hub`.
    static inline TexturePtr Snapshot;
    /// Drops the snapshot and the one being made, whose strips went to the renderer as they were taken: for a renderer
    /// made after another, as tests make them.
    static void ForgetSnapshot();
    /// Ends once there is a snapshot. Every caller carries the work on from where it stands, so a view that closes
    /// early leaves nobody waiting.
    static Routine Build();

    // Icons. The shapes are white, for an image to tint.

    static TexturePtr Circle();
    static TexturePtr Ring();
    static TexturePtr Dot();
    static TexturePtr Arrow();
    static TexturePtr Star();
    static TexturePtr Diamond();
    /// At the parent's centre. It takes no pointer.
    static Image& Icon(Widget& parent, TexturePtr sprite, Color color, float size, std::string_view name = "ikona");

private:
    static std::optional<Vec3> Resolve(const Objective& objective, Vec3 from);

    static inline std::vector<Vec3> _route;
    static inline bool _routeToWaypoint = false;
    static inline double _routeDue = 0;  ///< In real time.
};

}  // namespace mt
