/*
 * Turns a pose and a lens into a clip matrix and decides which bounds are worth drawing. The
 * constructor takes the side planes from that same matrix, so culling agrees with the picture.
 * Matrix, planes and tests work in space relative to `position`, which both `Sees` subtract before
 * they end in the same fog test.
 */
#include "engine/render/view.h"

#include "engine/render/frame_uniforms.h"

namespace mt {

Mat4 Lens::Projection(float nearDepth, float farDepth) const {
    Mat4 projection(0);
    projection[0].x = 1 / halfExtent.x;
    projection[1].y = 1 / halfExtent.y;
    const float slope = (farDepth - nearDepth) / (farPlane - nearPlane);
    if (orthographic) {
        projection[2].z = slope;
        projection[3] = {0, 0, nearDepth - slope * nearPlane, 1};
    } else {
        // Here w is the view depth z. With planes at 1 and 3 and depths -1 and 1, slope is 1: z =
        // 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) / 3 = 1.
        projection[2] = {0, 0, farDepth + slope * nearPlane, 1};
        projection[3].z = -slope * nearPlane * farPlane;
    }
    return projection;
}

View::View(Vec3 position, Quat rotation, const Lens& lens, int pixels)
    : position(position), rotation(rotation), lens(lens), _pixelSize(2 * lens.halfExtent.y / pixels) {
    const Mat4 rows = glm::transpose(ViewProjection());
    const Vec3 forward = rotation * Axis::Forward;
    _planes = {rows[3] + rows[0],
               rows[3] - rows[0],  //
               rows[3] + rows[1],
               rows[3] - rows[1],  //
               Vec4(forward, -lens.nearPlane),
               Vec4(-forward, lens.farPlane)};
    // Unit normals turn the plane sums into metres, which the sphere test compares with its
    // radius.
    for (Vec4& plane : _planes) plane /= Length(Vec3(plane));
}

Mat4 View::ViewProjection(float nearDepth, float farDepth) const {
    return lens.Projection(nearDepth, farDepth) * glm::mat4_cast(Inverse(rotation));
}

bool View::Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center() - position, half = bounds.HalfSize();
    for (const Vec4& plane : _planes) {
        // The second term is the box's reach along the normal, so a box is dropped only when its
        // innermost corner is outside.
        if (Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w < 0) return false;
    }
    return ShowsThroughFog(DistanceTo(bounds), center.y + half.y);
}

bool View::Sees(Vec3 center, float radius) const {
    center -= position;
    for (const Vec4& plane : _planes) {
        if (Dot(Vec3(plane), center) + plane.w < -radius) return false;
    }
    return ShowsThroughFog(Length(center) - radius, center.y + radius);
}

/// `top` is a height above the eye.
bool View::ShowsThroughFog(float distance, float top) const {
    return distance <= fogRange || top * fogRange > distance * FogHeight;
}

}  // namespace mt
