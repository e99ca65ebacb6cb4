/*
 * Finds the main camera, converts between world and viewport points through the owner's rotation,
 * and takes photographs.
 */
#include "engine/graphics/camera.h"

#include "engine/scene/node.h"

namespace mt {

Camera* Camera::Main() {
    return All.Find([](const Camera&) { return true; });
}

Vec2 Camera::HalfExtent(float aspect) const {
    return Vec2{aspect, 1} * (IsOrthographic() ? orthographicHalfHeight : std::tan(Radians(fieldOfView / 2)));
}

Vec3 Camera::ToViewport(Vec3 worldPoint) const {
    const Vec3 local = Inverse(Owner().Rotation()) * (worldPoint - Position());
    // An orthographic view does not shrink with depth, and a depth of 0 must not divide. At 60°
    // and 10 m, a point 5.77 m up lands on 1, the top edge.
    const float spread = IsOrthographic() || local.z == 0 ? 1 : local.z;
    return {Vec2(local) / (2 * spread * HalfExtent(ScreenAspect)) + 0.5f, local.z};
}

bool Camera::Sees(Vec3 worldPoint) const {
    const Vec3 point = ToViewport(worldPoint);
    // Dividing by a negative depth mirrors a point behind the camera into the viewport, so z is
    // tested too.
    return point.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

Vec3 Camera::DirectionThrough(Vec2 viewportPoint) const {
    if (IsOrthographic()) return Owner().Forward();
    return Owner().Rotation() * Normalized(Vec3((viewportPoint * 2.0f - 1.0f) * HalfExtent(ScreenAspect), 1));
}

Bitmap Camera::Photograph(Int2 size) const {
    if (Backend) return Backend->Photograph(*this, size);
    return Bitmap::Filled(size.x, size.y, ToPixel(background.value_or(Colors::Black)));
}

}  // namespace mt
