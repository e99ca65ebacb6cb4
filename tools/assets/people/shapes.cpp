/*
 * Turns short lists of rings or knots into surfaces that give a point for any u and v. Loft and
 * Sweep find the two entries around v and blend between them, while u becomes an angle round the
 * outline. The shapes hold copies of their input, so they outlive the lists. Near grids get a row
 * for each entry, far grids just the ends and the key entries. Moved and Lining wrap the point
 * function of a finished shape.
 */
#include "people/shapes.h"

#include <algorithm>

namespace mt::assets::people {
namespace {

/// The entry before a share of the way through a list, and how far it is from there to the next.
std::pair<size_t, float> Locate(size_t count, float v) {
    // Entries are evenly spaced in v, however far apart they lie in space. With 5 entries, v = 0.6
    // gives place 2.4: index 2, share 0.4.
    const float place = glm::clamp(v, 0.0f, 1.0f) * float(count - 1);
    // At v = 1 the index stops one short of the last entry and the share becomes 1, so callers can
    // read `index + 1`. The list needs at least two entries.
    const size_t index = std::min(size_t(place), count - 2);
    return {index, place - float(index)};
}

Ring Between(const Ring& a, const Ring& b, float share) {
    // The key mark is not carried over. Above and Below put their cut first or last, where the far
    // mesh keeps it anyway.
    return {.y = glm::mix(a.y, b.y, share),
            .halfWidth = glm::mix(a.halfWidth, b.halfWidth, share),
            .front = glm::mix(a.front, b.front, share),
            .back = glm::mix(a.back, b.back, share),
            .x = glm::mix(a.x, b.x, share)};
}

template <class Entry>
std::vector<float> KeyRows(const std::vector<Entry>& entries) {
    std::vector<float> rows;
    const size_t last = entries.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
        // Rows use the same spacing as Steps, so far rows fall on near ones: of five entries with
        // the third marked, 0, 0.5 and 1 remain.
        if (i == 0 || i == last || entries[i].key) rows.push_back(float(i) / float(last));
    }
    return rows;
}

Vec3 AroundKnot(const std::vector<Knot>& knots, size_t index, Vec3 thickAxis, float radians) {
    const Vec3 before = knots[index == 0 ? 0 : index - 1].position;
    const Vec3 after = knots[std::min(index + 1, knots.size() - 1)].position;
    // The direction runs from neighbour to neighbour, or one-sided at the ends. It must not be
    // parallel to `thickAxis`, or the cross product below vanishes.
    const Vec3 along = glm::normalize(after - before);
    const Vec3 across = glm::normalize(glm::cross(along, thickAxis));
    const Knot& knot = knots[index];
    return knot.position + across * (knot.width * std::sin(radians)) +
           glm::cross(across, along) * (knot.thickness * std::cos(radians));
}

}  // namespace

Ring Profile::Along(float v) const {
    const auto [index, share] = Locate(rings.size(), v);
    return Between(rings[index], rings[index + 1], share);
}

Ring Profile::AtHeight(float y) const {
    size_t upper = 1;
    while (upper + 1 < rings.size() && rings[upper].y < y) ++upper;
    const Ring& low = rings[upper - 1];
    // Rings must rise in y. A height beyond either end gives the end ring's outline.
    return Between(low, rings[upper], glm::clamp((y - low.y) / (rings[upper].y - low.y), 0.0f, 1.0f));
}

Vec3 Profile::Point(const Ring& ring, float degrees, float outset) const {
    const Vec2 round{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
    const Vec2 powers = glm::pow(glm::abs(round), Vec2(squareness));
    // Pushes the circle out toward a box. At 45 degrees a squareness of 2 leaves 0.71 of each
    // radius, and 6 gives 0.89.
    const Vec2 unit = round / std::pow(powers.x + powers.y, 1 / squareness);
    const float halfDepth = (ring.front - ring.back) / 2;
    return {ring.x + unit.x * (ring.halfWidth + outset), ring.y, ring.back + halfDepth + unit.y * (halfDepth + outset)};
}

Profile Profile::Above(float y) const {
    Profile part{{AtHeight(y)}, squareness};
    // Rings within 5 mm of the cut are dropped, or they would make a sliver beside it.
    std::ranges::copy_if(rings, std::back_inserter(part.rings), [y](const Ring& ring) { return ring.y > y + 0.005f; });
    return part;
}

Profile Profile::Below(float y) const {
    Profile part{{}, squareness};
    std::ranges::copy_if(rings, std::back_inserter(part.rings), [y](const Ring& ring) { return ring.y < y - 0.005f; });
    part.rings.push_back(AtHeight(y));
    return part;
}

Shape Loft(const Profile& profile, Columns columns) {
    return {.at = [profile](float u, float v) { return profile.Point(profile.Along(v), Bearing(u)); },
            .near = {columns.near, Steps(int(profile.rings.size()) - 1)},
            .far = {columns.far, KeyRows(profile.rings)}};
}

Shape Sweep(std::vector<Knot> knots, Vec3 thickAxis, Columns columns) {
    const auto at = [knots, thickAxis](float u, float v) {
        const auto [index, share] = Locate(knots.size(), v);
        const float radians = glm::radians(Bearing(u));
        return glm::mix(AroundKnot(knots, index, thickAxis, radians), AroundKnot(knots, index + 1, thickAxis, radians),
                        share);
    };
    return {.at = at, .near = {columns.near, Steps(int(knots.size()) - 1)}, .far = {columns.far, KeyRows(knots)}};
}

Shape Pouch(Vec3 center, Vec3 half, Columns columns) {
    // A box from -1 to 1, stretched by `half` below. The end rings have no width and close it; the
    // wide ones are keys, so the far mesh keeps all four.
    const Profile unit{{{-1, 0, 0, 0}, {-0.92f, 1, 1, -1, Key}, {0.92f, 1, 1, -1, Key}, {1, 0, 0, 0}}, 6};
    return Moved(Loft(unit, columns), [center, half](Vec3 point) { return center + point * half; });
}

Shape Moved(Shape shape, const std::function<Vec3(Vec3)>& move) {
    shape.at = [at = shape.at, move](float u, float v) { return move(at(u, v)); };
    return shape;
}

Shape Lining(Shape shape) {
    // Running u backwards turns du x dv round, so the faces point inward.
    shape.at = [at = shape.at](float u, float v) { return at(1 - u, v); };
    shape.far.columns = 0;
    return shape;
}

std::vector<float> Steps(int count) {
    std::vector<float> steps;
    for (int i = 0; i <= count; ++i) steps.push_back(float(i) / float(count));
    return steps;
}

float Curve(std::initializer_list<Vec2> points, float x) {
    Vec2 before = *points.begin();
    // Besides holding the level before the first point, this keeps the loop from dividing by zero
    // at it. For points (0, 1) and (2, 3), x = 0.5 gives 1.5.
    if (x <= before.x) return before.y;
    for (const Vec2& point : points) {
        if (x <= point.x) return glm::mix(before.y, point.y, (x - before.x) / (point.x - before.x));
        before = point;
    }
    return before.y;
}

float Bearing(float u) {
    return 360 * u - 180;
}

}  // namespace mt::assets::people
