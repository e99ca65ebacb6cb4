#include "game/characters/body/open_ground.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace mt {
namespace {
constexpr float AboveHeads = 2;
constexpr float HighestRoof = 100;
}  // namespace

std::optional<Vec3> OpenGroundNear(Vec3 position, float within) {
    const auto point = Navigation::Nearest(position, within);
    if (point && Physics::RayCast(Above(*point, AboveHeads), Axis::Up, HighestRoof)) return std::nullopt;
    return point;
}

}  // namespace mt
