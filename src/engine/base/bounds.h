#pragma once

#include "engine/base/math.h"

namespace mt {

/// A rectangle from its least corner. On the ground, y and height run along world z.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
    }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }

    /// Half-open: the least edges belong to the rectangle, the greatest do not.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(Rect o) const {
        return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
    }
    /// 0 on and inside it.
    float DistanceTo(Vec2 p) const { return Distance(p, glm::clamp(p, Min(), Max())); }
    /// The part that both cover; on an axis where they do not meet its size is negative.
    Rect Common(Rect o) const { return Between(glm::max(Min(), o.Min()), glm::min(Max(), o.Max())); }
    constexpr Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. The default one is empty and grows by what it is told to include.
struct Bounds {
    Vec3 min{Infinity};
    Vec3 max{-Infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return IsEmpty() ? Vec3{} : (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    Vec3 HalfSize() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// One of the eight corners, 0 to 7: bit 0 picks the greater x, bit 1 the greater y and bit 2 the greater z.
    Vec3 Corner(int index) const {
        return {index & 1 ? max.x : min.x, index & 2 ? max.y : min.y, index & 4 ? max.z : min.z};
    }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    /// The smallest box that holds this one once it is transformed.
    Bounds Transformed(const Mat4& m) const {
        if (IsEmpty()) return {};
        const Vec3 center = TransformPoint(m, Center());
        const Vec3 half = HalfSize();
        const Vec3 reach =
            glm::abs(Vec3(m[0])) * half.x + glm::abs(Vec3(m[1])) * half.y + glm::abs(Vec3(m[2])) * half.z;
        return {center - reach, center + reach};
    }
};

}  // namespace mt
