#include "game/activities/law/arrival_points.h"

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

constexpr float ProbeHeight = 60;
constexpr float ProbeLength = 130;
constexpr int GroundTries = 14;
constexpr float LevelNormalY = 0.7f;
constexpr float DryMargin = 0.2f;
constexpr float BodyRadius = 0.45f;
constexpr float MeshReach = 2.5f;         ///< Nearer than this to a navigation mesh, one walks on it.
constexpr float HighestAboveLand = 1.5f;  ///< Higher than this over the land, one stands on something built.

/// A roof is level, dry and free too, and a town's navigation mesh covers it; but nobody gets down from it. So where
/// there is a mesh, the way along it must reach the player; elsewhere one must stand on the land itself.
bool LeadsTo(Vec3 feet, Vec3 goal) {
    if (Navigation::Nearest(feet, MeshReach)) return Navigation::FindPath(feet, goal).complete;
    return !OpenWorld::I || feet.y < OpenWorld::I->Height(feet.x, feet.z) + HighestAboveLand;
}

std::optional<Vec3> StandingRoomAt(Vec3 column, Vec3 goal) {
    const std::optional<Hit> hit = Physics::RayCast(Above(column, ProbeHeight), Axis::Down, ProbeLength);
    if (!hit || hit->normal.y < LevelNormalY) return std::nullopt;
    if (hit->point.y < OpenWorld::WaterLevel() + DryMargin && !Landscape::InHub(hit->point)) return std::nullopt;
    const Vec3 feet = Above(hit->point, 0.1f);
    if (Physics::OverlapsSphere(Above(feet, 1), BodyRadius) || !LeadsTo(feet, goal)) return std::nullopt;
    return feet;
}

bool IsInPlainView(Vec3 feet) {
    const Camera* camera = Camera::Main();
    return camera && camera->Sees(feet) && !Physics::LineCast(camera->Position(), Above(feet, 1));
}

std::optional<Vec3> Search(Vec3 around, float distance, bool avoidView) {
    for (int i = 0; i < GroundTries; ++i) {
        const Vec3 direction = YawDirection(Random::Range(0, 360));
        std::optional<Vec3> feet = StandingRoomAt(around + direction * distance * Random::Range(0.9f, 1.3f), around);
        if (feet && !(avoidView && IsInPlainView(*feet))) return feet;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vec3> FindGround(Vec3 around, float distance) {
    return Search(around, distance, false);
}

std::optional<Vec3> FindHiddenGround(Vec3 around, float distance) {
    return Search(around, distance, true);
}

}  // namespace mt
