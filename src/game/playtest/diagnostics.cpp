/*
 * Writes two plain text reports for someone studying the scene by hand: what the main camera's
 * rays strike, and how the terrain runs beside the player. Both functions gather the whole text in
 * a string and hand it to WriteReport once at the end. If the camera, world or player they need is
 * absent they return early, and a report from an earlier call stays as it was.
 */
#include "game/playtest/diagnostics.h"

#include "engine/base/text.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/playtest/tool_folder.h"
#include "game/world/streaming/open_world.h"

namespace mt::Diagnostics {
namespace {

using Text::Fixed;

constexpr float RayLength = 2000;
constexpr int LongestPath = 120;

std::string Coordinates(Vec2 v) {
    return fmt::format("({}, {})", Fixed(v.x, 2), Fixed(v.y, 2));
}

std::string Coordinates(Vec3 v) {
    return fmt::format("({}, {}, {})", Fixed(v.x, 2), Fixed(v.y, 2), Fixed(v.z, 2));
}

// Climbs from the node to the root and puts each parent's name in front, giving for example
// "Town/House/Wall". The length is tested before a name is added, so the path can end up longer
// than LongestPath by its last name, and very deep nodes lose their topmost parents.
std::string PathOf(const Node& node) {
    std::string path = node.Name();
    for (const Node* above = node.Parent(); above && Text::Length(path) < LongestPath; above = above->Parent()) {
        path.insert(0, above->Name() + '/');
    }
    return path;
}

std::string DescribeRay(const Camera& camera, Vec2 viewportPoint) {
    // Nothing within RayLength is reported as a word, so each ray still has its line.
    const std::optional<Hit> hit =
        Physics::RayCast(camera.Position(), camera.DirectionThrough(viewportPoint), RayLength);
    if (!hit) return "ništa";
    return fmt::format("{} m  {}  p={}", Fixed(hit->distance, 0), PathOf(hit->collider->Owner()),
                       Coordinates(hit->point));
}

}  // namespace

void Dijagnoza() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    std::string report = fmt::format("kamera {} far {}\n", Coordinates(camera->Position()), camera->farPlane);
    // Five rows of five columns give 25 lines. The outermost rays keep a distance from the
    // picture's edges.
    for (const float y : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f}) {
        for (const float x : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            report += fmt::format("({},{}) {}\n", Fixed(x, 1), Fixed(y, 2), DescribeRay(*camera, {x, y}));
        }
    }
    WriteReport(ToolFile("dijagnoza.txt"), report);
}

void DijagnozaTeren() {
    if (!OpenWorld::I || !GameController::Player()) return;
    const OpenWorld& world = *OpenWorld::I;
    const Vec3 player = GameController::Player()->Position();
    const Town* town = world.TownAt(player, 1.5f);
    std::string report =
        town ? fmt::format("grad {} c={} R={} baseH={}\n", town->name, Coordinates(town->c), town->R, town->baseH)
             : "grad nema\n";
    // Steps of 2 from -80 to 8 give 45 samples along x at the player's own z, the last few on his
    // other side.
    for (int offset = -80; offset < 10; offset += 2) {
        const float x = player.x + offset;
        float roadEdge = 0;
        // Height also fills roadEdge, so it must run before the line is put together.
        const float height = world.Height(x, player.z, roadEdge);
        report +=
            fmt::format("x={} nat={} nat2={} h={} put={}\n", Fixed(x, 0), Fixed(OpenWorld::Natural(x, player.z), 1),
                        Fixed(world.Natural2(x, player.z), 1), Fixed(height, 1), Fixed(roadEdge, 1));
    }
    WriteReport(ToolFile("dijagnoza2.txt"), report);
}

}  // namespace mt::Diagnostics
