#pragma once

#include "engine/graphics/draw_list.h"

namespace mt {

/// Takes one flat space to another by turning, scaling evenly and moving.
struct Placement {
    Vec2 origin{};
    Vec2 xAxis{1, 0};

    Vec2 Turn(Vec2 v) const { return xAxis * v.x + Vec2(-xAxis.y, xAxis.x) * v.y; }
    Vec2 Apply(Vec2 point) const { return origin + Turn(point); }
    Vec2 Undo(Vec2 point) const;
    /// The upright box round the placed rectangle.
    Rect Enclose(Rect area) const;
    float Scale() const { return Length(xAxis); }
    bool IsUpright() const { return xAxis.y == 0; }

    /// `inner` applies first.
    Placement operator*(const Placement& inner) const { return {Apply(inner.origin), Turn(inner.xAxis)}; }
};

/// Draws in one widget's space, with the alpha and the clip that it has inherited. A cheap value.
struct Painter {
    static constexpr Rect WholeTexture{0, 0, 1, 1};

    DrawList* list = nullptr;
    Placement placement{};  ///< To screen pixels.
    DrawList::Clip clip{};
    float alpha = 1;

    /// Upright edges fall on whole pixels.
    void Fill(Rect area, Color color) const;
    /// Outside the area.
    void Border(Rect area, float width, Color color) const;
    void Picture(Rect area, const TexturePtr& texture, Color color, Rect uv = WholeTexture) const;

    /// A painter that also stays inside the area.
    Painter Within(Rect area) const;
    /// A painter whose units are pixels, with its origin on the pixel corner nearest to the point.
    Painter InPixelsFrom(Vec2 point) const;
    bool CanShow(Rect area) const { return clip.rect.Overlaps(placement.Enclose(area)); }
};

}  // namespace mt
