// The atmosphere's factories: fire, smoke, puddles and grass.

#include "engine/base/random.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/node.h"
#include "game/core/settings/settings.h"
#include "game/world/atmosphere/atmosphere.h"

namespace mt {
namespace {

// Bounds the search in `Grass`: 100 blades get at most 400 tries, so an area wholly covered by
// `avoid` still ends the loop.
constexpr int AttemptsPerBlade = 4;
// Compared after each blade of three vertices, so a full mesh holds 60003 of them, or 20001
// blades.
constexpr int GrassVerticesPerMesh = 60000;
constexpr Color GrassRoot{0.07f, 0.1f, 0.04f};
constexpr Color GrassTip{0.22f, 0.27f, 0.11f};

/// Lets a fire's light waver.
class FireFlicker : public Component {
public:
    explicit FireFlicker(Light& light) : _light(light) {}

private:
    void Update() override {
        _time += Clock::Delta();
        // Stays between 5.4 and 8.6, and from the first update replaces the intensity the light
        // was made with. The two unrelated frequencies keep the waver from looking like a steady
        // pulse.
        _light->intensity = 7 + 0.9f * std::sin(11 * _time) + 0.7f * std::sin(17.3f * _time);
    }

    Ref<Light> _light;
    float _time = 0;
};

/// A blade is one triangle, lit as if it were the ground.
void AddBlade(Mesh& mesh, Vec2 point) {
    // Each blade takes six draws in this order; adding, dropping or moving one changes everything
    // drawn afterwards from the same sequence.
    const float height = Random::Range(0.25f, 0.6f);
    const float halfWidth = Random::Range(0.03f, 0.06f);
    // Half a turn is enough, because the blade's foot extends both ways along `across`.
    const float angle = Random::Range(0, Pi);
    const float leanX = Random::Range(-0.12f, 0.12f);
    const float leanZ = Random::Range(-0.12f, 0.12f);
    const float shade = Random::Range(0.8f, 1.2f);

    const Vec3 foot = FromGround(point, 0.02f);
    const Vec3 across = Vec3{std::cos(angle), 0, std::sin(angle)} * halfWidth;
    // Read before the insertions below, so that it is the index of the first of the three new
    // vertices.
    const auto first = static_cast<uint32_t>(mesh.VertexCount());
    mesh.positions.insert(mesh.positions.end(), {foot - across, foot + across, foot + Vec3{leanX, height, leanZ}});
    mesh.colors.insert(mesh.colors.end(), {GrassRoot, GrassRoot, GrassTip * shade});
    mesh.normals.insert(mesh.normals.end(), 3, Axis::Up);
    // Makes the single submesh for the first blade and changes nothing for later ones.
    mesh.submeshes.resize(1);
    mesh.submeshes[0].insert(mesh.submeshes[0].end(), {first, first + 2, first + 1});
}

// Takes the mesh over. An empty one adds no node, which lets `Grass` hand over its remainder
// without checking it.
void PlantBlades(Node& parent, Mesh blades) {
    if (blades.positions.empty()) return;
    Node& node = parent.AddChild("trava");
    node.Add<MeshRenderer>(Share(std::move(blades)), LoadMaterial("Materijali/trava_vlati")).shadows = Shadows::Off;
}

}  // namespace

void Atmosphere::Fire(Node& parent, Vec3 position, bool low) {
    Node& fire = parent.AddChild("Vatra", position);
    // About 80 * 0.7 = 56 particles live at once out of 120, or 21 out of 40 when `low`.
    fire.Add<ParticleSystem>(ParticleSettings{
        .material = LoadMaterial("Materijali/vatra_cestice"),
        .lifetime = 0.7f,
        .speed = {0.6f, 1.4f},
        .size = {0.25f, 0.45f},
        .maxParticles = low ? 40 : 120,
        .rate = low ? 30.0f : 80.0f,
        .emitter = {.shape = Emitter::Shape::Sphere, .radius = 0.18f},
        .gravity = -0.15f,
        .colorOverLife = {{0, {1, 0.85f, 0.4f, 1}}, {0.4f, {1, 0.35f, 0.05f, 0.9f}}, {1, {0.3f, 0.05f, 0.02f, 0}}},
        .sizeOverLife = {{0, 0.6f}, {0.3f, 1}, {1, 0}},
    });
    Node& glow = fire.AddChild("svjetlo_vatre", {0, 0.6f, 0});
    // The inner `Add` makes the light first, and the flicker keeps a reference to it. Whether it
    // casts shadows is settled here, by the quality at this moment.
    glow.Add<FireFlicker>(glow.Add<Light>(
        LightSettings{.color = {1, 0.5f, 0.15f}, .intensity = 8, .range = 10, .castsShadows = Settings::Quality > 1}));
    // The smoke hangs from `parent`, not from the fire's node, so its position is in the same
    // space as `position`, and moving the fire's node later leaves the smoke behind.
    Smoke(parent, Above(position, 0.7f), low, 0.7f);
}

// `size` scales both speed and particle size but not lifetime, so a larger plume also rises
// further. `Fire` passes 0.7, giving speeds of 0.42 to 0.84. When `low`, 3 * 5 = 15 particles fill
// the limit exactly.
void Atmosphere::Smoke(Node& parent, Vec3 position, bool low, float size) {
    Node& smoke = parent.AddChild("Dim", position);
    smoke.Add<ParticleSystem>(ParticleSettings{
        .material = LoadMaterial("Materijali/dim"),
        .lifetime = 5,
        .speed = {0.6f * size, 1.2f * size},
        .size = {0.8f * size, 1.6f * size},
        .color = {0.25f, 0.23f, 0.22f, 0.4f},
        .maxParticles = low ? 15 : 40,
        .rate = low ? 3.0f : 7.0f,
        .emitter = {.shape = Emitter::Shape::Cone, .radius = 0.2f, .angle = 12, .rotation = Euler(-90, 0, 0)},
        .force = {0.3f, 0, 0},
        .colorOverLife = {{0, Colors::White.WithAlpha(0.5f)}, {1, Colors::White.WithAlpha(0)}},
        .sizeOverLife = {{0, 0.4f}, {1, 1.6f}},
    });
}

// All puddles share one unit square, built on the first call. The scale gives each its shape:
// radius 1 with a narrowing of 0.5 makes it 2 long and 1 wide.
void Atmosphere::Puddle(Node& parent, Vec3 position, float radius) {
    const float narrowing = Random::Range(0.5f, 0.9f);
    const float yaw = Random::Range(0, 180);
    // The material's map gives the water its ragged, round shore.
    static const MeshPtr square =
        Share(Mesh{.name = "lokva",
                   .positions = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}},
                   .uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}},
                   .submeshes = {{0, 1, 2, 0, 2, 3}}});
    Node& puddle = parent.AddChild("lokva", Above(position, 0.045f), YawRotation(yaw),
                                   {2 * radius, 0.002f, 2 * radius * narrowing});
    puddle.Add<MeshRenderer>(square, LoadMaterial("Materijali/lokva")).shadows = Shadows::Off;
}

void Atmosphere::Grass(Node& parent, Rect area, int count, std::span<const Rect> avoid) {
    Mesh blades;
    // Only planted blades count towards `count`, while rejected points use up attempts. A `count`
    // of 0 skips the loop and plants nothing.
    for (int attempt = 0, planted = 0; planted < count && attempt < AttemptsPerBlade * count; ++attempt) {
        const float x = Random::Range(area.Min().x, area.Max().x);
        const float z = Random::Range(area.Min().y, area.Max().y);
        // A rejected point has cost two draws, a planted blade costs eight.
        if (std::ranges::any_of(avoid, [&](const Rect& bare) { return bare.Contains({x, z}); })) continue;
        AddBlade(blades, {x, z});
        ++planted;
        // The exchange leaves an empty mesh behind, so the next blade's indices start from 0
        // again.
        if (blades.VertexCount() > GrassVerticesPerMesh) PlantBlades(parent, std::exchange(blades, {}));
    }
    PlantBlades(parent, std::move(blades));
}

}  // namespace mt
