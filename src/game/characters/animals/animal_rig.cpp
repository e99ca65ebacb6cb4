/*
 * Builds an animal's joints and meshes from the measures in an `Anatomy` and the materials in a
 * `Coat`. `AnimalRig::Build` makes the legs first, because a tall animal's torso, head and tail
 * are raised by the height of its first hip. Solids off the middle are given for the right side
 * and mirrored across x. The nodes are kept in the rig, so that they can be turned later.
 */
#include "game/characters/animals/animal_rig.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "game/geometry/proc_mesh.h"

namespace mt {
namespace {

constexpr float LeftSide = -1, RightSide = 1;
constexpr int LimbSegments = 8;

Vec3 OnSide(Vec3 point, float side) {
    return {point.x * side, point.y, point.z};
}

// The hide is looked up with `at`, without a check, so a coat must hold the hide of each limb that
// is drawn with it.
void AddLimb(ProcMesh& mesh, const Anatomy::Limb& limb, const Coat& coat, float side) {
    mesh.Limb(coat.hides.at(limb.hide), OnSide(limb.from, side), OnSide(limb.to, side), limb.fromRadius, limb.toRadius,
              limb.segments, limb.flat, limb.flatAxis);
}

void AddEllipsoid(ProcMesh& mesh, const Anatomy::Ellipsoid& part, const Coat& coat, float side, float lift) {
    // A coat may leave out a hide, and its solids are then not made: a cat without `Hide::Bib` has
    // no bib.
    if (!coat.hides.contains(part.hide)) return;
    mesh.Ellipsoid(coat.hides.at(part.hide), Above(OnSide(part.center, side), lift), part.radii,
                   Euler(part.pitch, 0, 0), part.segments, part.rings);
}

ProcMesh Sculpt(const Anatomy::Shape& shape, const Coat& coat, float lift = 0) {
    ProcMesh mesh;
    for (const Anatomy::Ellipsoid& part : shape.ellipsoids) {
        // A solid at x = 0.04 is made at -0.04 and at 0.04; one at x = 0 is made once.
        if (part.center.x > 0) AddEllipsoid(mesh, part, coat, LeftSide, lift);
        AddEllipsoid(mesh, part, coat, RightSide, lift);
    }
    for (const Anatomy::Limb& limb : shape.limbs) {
        // Only the start decides, so a limb that begins on the middle line is made once, even if
        // it leads away from it.
        if (limb.from.x > 0) AddLimb(mesh, limb, coat, LeftSide);
        AddLimb(mesh, limb, coat, RightSide);
    }
    return mesh;
}

AnimalRig::Leg AddLeg(Node& root, const Anatomy& anatomy, const Anatomy::LegPair& pair, const Coat& coat, float side) {
    const MaterialPtr& skin = coat.hides.at(anatomy.legHide);
    const Vec3 kneeAt{0, -pair.upperLength, 0};
    const Vec3 ankleAt{0, -pair.lowerLength, 0};
    // With straight legs of 0.3 and 0.25 and a paw 0.05 high, this is 0.03 + 0.3 + 0.25 = 0.58.
    const float hipY = pair.HipHeight();

    Node& hip = root.AddChild(pair.front ? "noga_prednja" : "noga_zadnja", {pair.x * side, hipY, pair.z},
                              Euler(pair.restUpper, 0, 0));
    ProcMesh upper;
    upper.Limb(skin, {}, kneeAt, pair.hipRadius, pair.ankleRadius * 1.12f, LimbSegments);
    upper.Build("but", hip, anatomy.tall);

    // A child of the hip, so its angle adds to the hip's, as `HipHeight` reckons.
    Node& knee = hip.AddChild("koljeno", kneeAt, Euler(pair.restLower, 0, 0));
    ProcMesh lower;
    lower.Limb(skin, {}, ankleAt, pair.ankleRadius * 1.1f, pair.ankleRadius, LimbSegments);
    // The paw's middle lies a quarter of its length radius ahead of the ankle: 0.01 for a radius
    // of 0.04.
    lower.Ellipsoid(coat.hides.at(Hide::Paws), ankleAt + Axis::Forward * (pair.paw.z / 4), pair.paw, {}, 10, 6);
    lower.Build("potkoljenica", knee, anatomy.tall);
    // The leg keeps a reference to `pair`, so the anatomy's leg data must outlive the rig.
    return {hip, knee, pair, side == LeftSide ? pair.leftPhase : pair.rightPhase, hipY};
}

Node& AddHead(Node& body, const Anatomy& anatomy, const Coat& coat, float lift) {
    Node& head = body.AddChild(anatomy.headName, Above(anatomy.headAt, lift));
    // Sculpted without a lift, since the head's node is already raised and its solids are measured
    // from there.
    ProcMesh mesh = Sculpt(anatomy.head, coat);
    for (const Anatomy::Limb& tine : anatomy.antler) {
        if (coat.leftAntler) AddLimb(mesh, tine, coat, LeftSide);
        if (coat.rightAntler) AddLimb(mesh, tine, coat, RightSide);
    }
    mesh.Build("glava_mesh", head);
    return head;
}

std::vector<Ref<Node>> AddTail(Node& body, const Anatomy::Tail& tail, const Coat& coat, float lift) {
    const Vec3 segmentEnd = Axis::Back * tail.segmentLength;
    const auto radiusAt = [&](int joint) {
        // Four segments from 0.04 to 0.02 give 0.04, 0.035, 0.03, 0.025 and 0.02, so each segment
        // ends as thick as the next begins. With no segments this is not called, and nothing is
        // divided by 0.
        return Lerp(tail.baseRadius, tail.tipRadius, static_cast<float>(joint) / static_cast<float>(tail.segments));
    };
    std::vector<Ref<Node>> joints;
    for (int i = 0; i < tail.segments; ++i) {
        // Each joint hangs from the one before, so turning one carries the rest of the tail along.
        Node& parent = i == 0 ? body : *joints.back();
        Node& joint = parent.AddChild(fmt::format("rep{}", i), i == 0 ? Above(tail.at, lift) : segmentEnd);
        ProcMesh mesh;
        mesh.Limb(coat.hides.at(Hide::Main), {}, segmentEnd, radiusAt(i), radiusAt(i + 1), LimbSegments);
        mesh.Build("rep_dio", joint, false);
        joints.emplace_back(joint);
    }
    return joints;
}

Node& AddWing(Node& body, const Anatomy& anatomy, const Coat& coat, float side) {
    Node& wing = body.AddChild(side == LeftSide ? "krilo_l" : "krilo_d", OnSide(anatomy.wingAt, side));
    // Only the wing's place is mirrored; the mesh is the same on both sides.
    Sculpt(anatomy.wing, coat).Build("krilo_mesh", wing, false);
    return wing;
}

}  // namespace

AnimalRig AnimalRig::Build(Node& root, const Anatomy& anatomy, const Coat& coat) {
    Node& body = root.AddChild("tijelo");
    AnimalRig rig{.body = body};
    for (const Anatomy::LegPair& pair : anatomy.legs) {
        for (const float side : {LeftSide, RightSide}) rig.legs.push_back(AddLeg(root, anatomy, pair, coat, side));
    }
    // A tall anatomy needs at least one pair of legs, for `front()` must not be called on an empty
    // list.
    const float lift = anatomy.tall ? rig.legs.front().hipY : 0;
    Sculpt(anatomy.torso, coat, lift).Build("trup", body);
    rig.head = AddHead(body, anatomy, coat, lift);
    rig.tail = AddTail(body, anatomy.tail, coat, lift);
    // Needs the head's node. A tongue counts as present by its ellipsoids and a wing by its limbs;
    // otherwise their refs stay empty.
    if (!anatomy.tongue.ellipsoids.empty()) rig.tongue = Sculpt(anatomy.tongue, coat).Build("jezik", *rig.head, false);
    if (!anatomy.wing.limbs.empty()) {
        rig.leftWing = AddWing(body, anatomy, coat, LeftSide);
        rig.rightWing = AddWing(body, anatomy, coat, RightSide);
    }
    return rig;
}

}  // namespace mt
