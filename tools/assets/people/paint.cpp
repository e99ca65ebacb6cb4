/*
 * Provides the masks and shade factors that the painters multiply together. Outlined marks are
 * reduced to a signed distance, negative inside, and turned into coverage from 0 to 1 with a soft
 * edge, while glows fade out without an edge. Seams, pockets, creases and materials return factors
 * near 1. Results depend on the arguments alone, so parts painted by position match across their
 * borders.
 */
#include "people/paint.h"

#include <glm/gtc/noise.hpp>

namespace mt::assets::people {
namespace {

constexpr float EdgeSoftness = 0.0011f;

float Inside(float signedDistance) {
    return Ramp(EdgeSoftness, -EdgeSoftness, signedDistance);
}

float PanelDistance(Vec2 point, Vec2 center, Vec2 half) {
    // Corners are rounded by 30 percent of the shorter half side: 0.012 for a half size of 0.04 by
    // 0.05.
    const float corner = 0.3f * std::min(half.x, half.y);
    const Vec2 beyond = glm::abs(point - center) - half + corner;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner;
}

}  // namespace

float Glow(float value, float center, float radius) {
    // One radius from the centre leaves about 0.37, two radii 0.02. The radius must not be 0.
    const float distance = (value - center) / radius;
    return std::exp(-distance * distance);
}

float Glow(Vec2 point, Vec2 center, Vec2 radii) {
    return Glow(glm::length((point - center) / radii), 0, 1);
}

float Stripe(float value, float center, float half) {
    return Inside(std::abs(value - center) - half);
}

float Oval(Vec2 point, Vec2 center, Vec2 radii) {
    // For a circle this is twice the true distance: 0.4 mm outside a radius of 8 mm counts as 0.8
    // mm, so ovals have a crisper edge than stripes.
    return Inside((glm::length((point - center) / radii) - 1) * 2 * std::min(radii.x, radii.y));
}

float Panel(Vec2 point, Vec2 center, Vec2 half) {
    return Inside(PanelDistance(point, center, half));
}

float Stroke(Vec2 point, Vec2 from, Vec2 to, float half) {
    const Vec2 along = to - from;
    // Clamping gives the stroke round ends. The two ends must differ, or this divides by zero.
    const float share = glm::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.0f, 1.0f);
    return Inside(glm::distance(point, from + along * share) - half);
}

float Mottle(Vec3 point, Vec3 size) {
    return glm::simplex(point / size);
}

float Seam(float value, float at) {
    // A dark line with a faint highlight 6 mm toward higher values.
    return 1 - 0.35f * Glow(value, at, 0.0028f) + 0.08f * Glow(value, at + 0.006f, 0.003f);
}

float Pocket(Vec2 point, Vec2 center, Vec2 half) {
    const float distance = PanelDistance(point, center, half);
    const float flapEdge = center.y + half.y * 0.35f;
    const float flapShadow = Inside(distance) * Glow(point.y, flapEdge, 0.005f);
    // The negated distance grows inward, which puts the seam's highlight inside the pocket.
    return Seam(-distance, 0) * (1 - 0.35f * flapShadow);
}

float Fabric(Vec3 point) {
    return 0.88f + 0.04f * Mottle(point, {0.1f, 0.22f, 0.1f}) + 0.02f * Mottle(point, Vec3(0.008f));
}

float Creases(Vec3 point, float at, float reach) {
    const Vec3 slanted{point.x, point.y + 0.3f * point.z, point.z};
    // Stays at 1 away from the given height and varies by up to about 15 percent at it.
    return 1 + 0.15f * Glow(point.y, at, reach) * Mottle(slanted, {0.16f, 0.035f, 0.16f});
}

float Leather(Vec3 point) {
    return 0.95f + 0.07f * Mottle(point, Vec3(0.05f)) + 0.03f * Mottle(point, Vec3(0.009f));
}

}  // namespace mt::assets::people
