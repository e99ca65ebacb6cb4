/*
 * A stored option decides whether a body wears horns, and `Apply` brings one body in line with it.
 * The horns' node is found by its name beneath the model, so a second call switches the existing
 * pair and doesn't build another. Each horn is a tube of rings along a curve, built apart for
 * either side.
 */
#include "game/characters/body/horns.h"

#include "engine/animation/animator.h"
#include "engine/app/preferences.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/geometry/mats.h"

namespace mt {
namespace {

constexpr std::string_view PreferenceKey = "rogovi";
constexpr std::string_view NodeName = "Rogovi";

constexpr uint32_t Rings = 24;
constexpr uint32_t Segments = 14;
constexpr float BaseRadius = 0.032f;
constexpr float TipRadius = 0.0015f;

/// A cubic curve that leaves the head sideways and bends up and forward. `side` is -1 for the left horn.
Vec3 CenterLine(float side, float t) {
    // `AddRing` samples a little beyond both ends to find the curve's direction; the clamp keeps
    // those samples on the curve.
    t = Clamp01(t);
    const float rest = 1 - t;
    // The first control point is zero and its term is left out, so the horn starts at its node's
    // origin and ends at the last point, 0.2 up.
    return 3 * rest * rest * t * Vec3{0.08f * side, 0.03f, 0} + 3 * rest * t * t * Vec3{0.12f * side, 0.12f, 0.02f} +
           t * t * t * Vec3{0.09f * side, 0.2f, 0.05f};
}

float Radius(float t) {
    // The sine makes between nine and ten ridges along the horn, up to 6% of the radius at the
    // base and fading to nothing at the tip.
    const float ridges = 1 + 0.06f * (1 - t) * std::sin(60 * t);
    return ridges * Lerp(BaseRadius, TipRadius, std::pow(t, 0.9f));
}

void AddRing(Mesh& mesh, float side, float t) {
    const Vec3 center = CenterLine(side, t);
    const Vec3 along = Normalized(CenterLine(side, t + 0.01f) - CenterLine(side, t - 0.01f));
    const Vec3 across = Normalized(Cross(along, Axis::Forward));
    const Vec3 through = Cross(along, across);
    // The last vertex repeats the first one's place to close the ring, so a ring has Segments + 1
    // vertices.
    for (uint32_t i = 0; i <= Segments; ++i) {
        const float radians = 2 * Pi * static_cast<float>(i) / Segments;
        const Vec3 normal = across * std::cos(radians) + through * std::sin(radians);
        mesh.positions.push_back(center + normal * Radius(t));
        mesh.normals.push_back(normal);
    }
}

/// Rings run the same way round the centre line on either side, so one winding faces outward on both horns.
MeshPtr HornMesh(float side) {
    Mesh mesh{.name = "Rog"};
    for (uint32_t ring = 0; ring <= Rings; ++ring) AddRing(mesh, side, static_cast<float>(ring) / Rings);
    Mesh::Indices& indices = mesh.submeshes.emplace_back();
    for (uint32_t ring = 0; ring < Rings; ++ring) {
        for (uint32_t i = 0; i < Segments; ++i) {
            // With 15 vertices to a ring, ring 2 and segment 3 give low = 33 and high = 48, the
            // same corner one ring further on.
            const uint32_t low = ring * (Segments + 1) + i;
            const uint32_t high = low + Segments + 1;
            indices.insert(indices.end(), {low, low + 1, high, low + 1, high + 1, high});
        }
    }
    return Share(std::move(mesh));
}

void Build(CharacterAnim& anim) {
    // A body that first person hides has hidden horns too.
    const Drawable* body = anim.model->GetInChildren<Drawable>();
    const Shadows shadows = body ? body->shadows : Shadows::On;
    Node* head = anim.animator ? anim.animator->Bone(HumanBone::Head) : nullptr;
    // Without a head bone the horns hang from the model at a fixed height and don't follow the
    // head.
    Node& horns = head ? head->AddChild(NodeName, {0, 0.13f, 0}) : anim.model->AddChild(NodeName, {0, 1.85f, 0});
    const MaterialPtr& material = Mats::Solid({0.55f, 0.04f, 0.03f}, 0.75f, 0.1f);
    for (const float side : {-1.0f, 1.0f}) {
        horns.AddChild("rog", {side * 0.075f, 0, 0.01f}).Add<MeshRenderer>(HornMesh(side), material).shadows = shadows;
    }
}

}  // namespace

bool Horns::Enabled() {
    return Preferences::GetInt(PreferenceKey) == 1;
}

void Horns::SetEnabled(bool enabled) {
    Preferences::SetInt(PreferenceKey, enabled ? 1 : 0);
    Preferences::Flush();
}

void Horns::Apply(CharacterAnim* anim) {
    if (!anim || !anim->model) return;
    if (Node* horns = anim->model->FindDescendant(NodeName)) {
        horns->SetActive(Enabled());
    } else if (Enabled()) {
        Build(*anim);
    }
}

}  // namespace mt
