#pragma once

#include <deque>

#include "engine/graphics/effect.h"

namespace mt {

/// The look of a band that always turns its face to the camera.
struct RibbonStyle {
    MaterialPtr material{};
    float width = 0.1f;
    Color startColor = Colors::White;
    Color endColor = Colors::White;
};

/// A ribbon through points in the world.
class LineRenderer final : public Effect {
public:
    explicit LineRenderer(RibbonStyle style, std::vector<Vec3> path = {});

    std::vector<Vec3> points;

    Bounds WorldBounds() const override;
    void BuildQuads(const Viewpoint& from, std::vector<EffectQuad>& quads) override;

private:
    RibbonStyle _style;
};

/// A ribbon along the way that its node has come in the last `seconds` of game time. It starts at the node.
class TrailRenderer final : public Effect {
public:
    TrailRenderer(RibbonStyle style, float seconds);

    /// While it is off, what is there fades away.
    bool emitting = true;

    Bounds WorldBounds() const override;
    void BuildQuads(const Viewpoint& from, std::vector<EffectQuad>& quads) override;

private:
    void LateUpdate() override;

    RibbonStyle _style;
    float _seconds;
    std::vector<Vec3> _points;   ///< Newest first.
    std::deque<double> _laidAt;  ///< The time of each point.
};

}  // namespace mt
