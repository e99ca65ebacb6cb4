/*
 * Turns a list of points into quads that face the viewer, for a path set from outside or for the
 * way a node has moved. Both renderers pass their points to the same helpers for bounds and quads.
 * The trail changes its points only in its late update, so drawing just reads them.
 */
#include "engine/graphics/ribbon.h"

#include <span>

#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr float ShortestTrailStep = 0.05f;

Bounds RibbonBounds(std::span<const Vec3> points, const RibbonStyle& style) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Include(point);
    // Which way the band spreads depends on the camera, so half its width is added all round.
    return bounds.Grown(style.width / 2);
}

void BuildRibbon(std::span<const Vec3> points, const RibbonStyle& style, Vec3 eye, std::vector<EffectQuad>& quads) {
    // With no points `last` would wrap round, and with one the share below would divide by zero.
    if (points.size() < 2) return;
    const size_t last = points.size() - 1;
    const auto edge = [&](size_t i, float side) {
        const Vec3 center = points[i] - eye;
        // The direction runs between a point's neighbours, or from the point itself at an end, so
        // adjoining quads meet in one edge.
        const Vec3 along = points[std::min(i + 1, last)] - points[i > 0 ? i - 1 : 0];
        const float share = static_cast<float>(i) / static_cast<float>(last);
        // The band takes the middle column of its texture, so that a round sprite gives it soft edges but full ends.
        return EffectVertex{center + Normalized(Cross(along, center)) * (style.width * (side - 0.5f)),
                            {0.5f, side},
                            ToPixel(Lerp(style.startColor, style.endColor, share))};
    };
    for (size_t i = 0; i < last; ++i) quads.push_back({edge(i, 0), edge(i + 1, 0), edge(i + 1, 1), edge(i, 1)});
}

}  // namespace

LineRenderer::LineRenderer(RibbonStyle style, std::vector<Vec3> path)
    : points(std::move(path)), _style(std::move(style)) {
    SetMaterial(_style.material);
}

Bounds LineRenderer::WorldBounds() const {
    return RibbonBounds(points, _style);
}

void LineRenderer::BuildQuads(const Viewpoint& from, std::vector<EffectQuad>& quads) {
    BuildRibbon(points, _style, from.position, quads);
}

TrailRenderer::TrailRenderer(RibbonStyle style, float seconds) : _style(std::move(style)), _seconds(seconds) {
    SetMaterial(_style.material);
}

Bounds TrailRenderer::WorldBounds() const {
    return RibbonBounds(_points, _style);
}

void TrailRenderer::BuildQuads(const Viewpoint& from, std::vector<EffectQuad>& quads) {
    BuildRibbon(_points, _style, from.position, quads);
}

void TrailRenderer::LateUpdate() {
    const double now = Clock::PreciseTime();
    // The oldest point is at the back of both lists, which must shrink and grow together.
    while (!_laidAt.empty() && now - _laidAt.back() > _seconds) {
        _laidAt.pop_back();
        _points.pop_back();
    }
    if (emitting && (_points.empty() || Distance(_points.front(), Position()) >= ShortestTrailStep)) {
        _laidAt.push_front(now);
        _points.insert(_points.begin(), Position());
    }
}

}  // namespace mt
