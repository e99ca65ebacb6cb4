#include "engine/physics/character_controller.h"

#include <utility>

#include "engine/physics/collider_index.h"
#include "engine/physics/slide.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr DVec3 Up{0, 1, 0};
constexpr int MostPushes = 3;
/// Overlaps and gains smaller than this are rounding: far from the origin a float holds only millimetres.
constexpr double Negligible = 0.002;
/// The flattest contact at which an edge can still be under the capsule and not beside it.
constexpr double LeastEdgeNormalY = 0.1;
/// How far past an edge, and from how far above it, the surface behind the edge is felt for.
constexpr double ProbeInset = 0.01;
constexpr double ProbeHeight = 0.03;
constexpr double ProbeRadius = 0.001;

/// One call of `Move`. Its steps take a position of the feet and give the next.
class Walk {
public:
    Walk(const CharacterController& character, const Surroundings& surroundings)
        : _surroundings(surroundings),
          _radius(character.Radius()),
          _skin(character.skinWidth),
          _stepHeight(character.stepHeight),
          _walkableY(std::cos(Radians(character.slopeDegrees))),
          // The capsule floats by its skin, so that the feet are on the ground.
          _spine{Up * (_skin + _radius), Up * (_skin + std::max(character.Height() - _radius, _radius))} {}

    /// Being pushed is a move like any other, so nothing can shove the capsule through a fence.
    DVec3 OutOfOverlaps(DVec3 feet) const {
        for (int push = 0; push < MostPushes; ++push) {
            const auto overlap = _surroundings.Deepest(At(feet), _skin - Negligible);
            if (!overlap) break;
            Slide slide(overlap->normal * (_skin - overlap->distance));
            while (const auto hit = slide.Advance(_surroundings, At(feet), _skin, feet)) slide.Along(hit->normal);
        }
        return feet;
    }

    DVec3 Across(DVec3 feet, DVec3 motion, bool mayStep) const {
        const auto [slid, blocked] = AlongWalls(feet, motion);
        if (!blocked || !mayStep) return slid;
        const auto stepped = OverStep(feet, motion);
        const bool gains = stepped && glm::dot(*stepped - slid, motion) > 1e-3 * glm::dot(motion, motion);
        return gains ? *stepped : slid;
    }

    DVec3 Rise(DVec3 feet, double height) const {
        const auto ceiling = _surroundings.Sweep(At(feet), Up * height, _skin);
        return feet + Up * (ceiling ? ceiling->distance : height);
    }

    /// Slips down what is too steep, and counts the slopes that it slipped along. True when it lands, or is wedged
    /// between such slopes.
    bool Fall(DVec3& feet, double height, int& slopes) const {
        const double start = feet.y;
        Slide slide(-Up * height);
        while (const auto hit = slide.Advance(_surroundings, At(feet), _skin, feet)) {
            if (IsGround(*hit)) return true;
            slide.Along(hit->normal);
            ++slopes;
        }
        return slopes > 1 && start - feet.y < height / 4;
    }

    /// Keeps to ground that drops away by no more than a step.
    bool Cling(DVec3& feet) const {
        const auto hit = _surroundings.Sweep(At(feet), -Up * _stepHeight, _skin);
        if (!hit || !IsGround(*hit)) return false;
        feet.y -= hit->distance;
        return true;
    }

private:
    Convex At(DVec3 feet) const { return {_spine, _radius, feet}; }

    /// Goes up walkable slopes; anything steeper acts as an upright wall, and then the second result is true.
    std::pair<DVec3, bool> AlongWalls(DVec3 feet, DVec3 motion) const {
        bool blocked = false;
        Slide slide(motion);
        while (const auto hit = slide.Advance(_surroundings, At(feet), _skin, feet)) {
            const DVec3 level{hit->normal.x, 0, hit->normal.z};
            const bool wall = hit->normal.y < _walkableY;
            blocked |= wall;
            slide.Along(wall && glm::length(level) > Negligible ? glm::normalize(level) : hit->normal);
        }
        return {feet, blocked};
    }

    /// Up as far as the ceiling allows, across, and down again onto something no higher than a step.
    std::optional<DVec3> OverStep(DVec3 feet, DVec3 motion) const {
        const DVec3 over = AlongWalls(Rise(feet, _stepHeight), motion).first;
        const DVec3 drop = -Up * (over.y - feet.y);
        const auto landing = _surroundings.Sweep(At(over), drop, _skin);
        if (!landing) return over + drop;
        if (landing->point.y > feet.y + _stepHeight + Negligible || !IsGround(*landing)) return std::nullopt;
        return over - Up * landing->distance;
    }

    /// The round end meets the edge of a step at a steep angle, so there the surface behind the edge decides.
    bool IsGround(const Contact& contact) const {
        if (contact.normal.y >= _walkableY) return true;
        if (contact.normal.y < LeastEdgeNormalY) return false;
        const DVec3 inward = -glm::normalize(DVec3{contact.normal.x, 0, contact.normal.z});
        const std::array probe{contact.point + inward * ProbeInset + Up * ProbeHeight};
        const auto top = _surroundings.Sweep({probe, ProbeRadius}, -Up * (2 * ProbeHeight), 0);
        return top && top->distance > 0 && top->normal.y >= _walkableY;
    }

    const Surroundings& _surroundings;
    double _radius;
    double _skin;
    double _stepHeight;
    double _walkableY;
    std::array<DVec3, 2> _spine;
};

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsActive() || !IsFinite(motion)) return;
    // Sliding may turn the move aside and a push may add to it, so gather in all directions.
    const double reach = Length(motion) + stepHeight + Radius() + 2 * skinWidth;
    _surroundings.Gather(Shape().extent.Grown(reach),
                         [this](const Collider& other) { return !other.Owner().IsWithin(Owner()); });

    const Walk walk(*this, _surroundings);
    DVec3 feet = walk.Across(walk.OutOfOverlaps(Position()), Flat(motion), _grounded);
    int slopes = 0;
    if (motion.y > 0) {
        feet = walk.Rise(feet, motion.y);
        _grounded = false;
    } else {
        _grounded = walk.Fall(feet, -motion.y, slopes) || (_grounded && walk.Cling(feet));
    }
    _sliding = !_grounded && slopes > 0;
    Owner().SetPosition(feet);
}

void CharacterController::OnEnable() {
    CapsuleCollider::OnEnable();
    All.Add(*this);
}

void CharacterController::OnDisable() {
    CapsuleCollider::OnDisable();
    All.Remove(*this);
    _triggers.clear();
    _grounded = false;
}

void CharacterController::ReportTriggers() {
    std::vector<Ref<Collider>> inside;
    ColliderIndex::VisitWithin(Shape().extent, [&](Collider& other) {
        if (!other.isTrigger || other.Shape().mesh) return;
        if (MeasureGap(Shape().Solid(), other.Shape().Solid()).distance < 0) inside.emplace_back(other);
    });
    const auto before = std::exchange(_triggers, inside);
    for (const Ref<Collider>& trigger : inside) {
        if (std::ranges::find(before, trigger) == before.end() && trigger->IsActive()) trigger->entered.Raise(*this);
    }
}

}  // namespace mt
