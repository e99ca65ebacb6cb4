/*
 * Picks the point and spot lights that reach into a view and sorts them into a grid of cells for
 * the shaders. `FindLocalLights` packs each candidate with `Describe`, drops what is too far or
 * out of view, and sorts the rest by distance. `LightClusters::Build` numbers the lights it is
 * given from 1, has `List` write each number into the cells that the light's sphere touches, and
 * uploads cells and lights as two textures. Order matters throughout, since earlier lights get the
 * places when room runs out.
 */
#include "engine/render/local_lights.h"

#include "engine/scene/node.h"

namespace mt {
namespace {

/// Lights are numbered in one byte, and number 0 is none.
constexpr int MostLights = 255;
/// Lights fade out toward this distance from the eye.
constexpr float FarthestLight = 220;
// Full strength up to 170 from the eye, half at 195, nothing at 220.
constexpr float FadeDistance = 50;
constexpr float DefaultInnerShare = 0.7f;
/// A cell's slice is the root of its depth, times this.
const float SlicesPerRootMetre = ClustersZ / std::sqrt(FarthestLight);

float CosineOfHalf(float angle) {
    return std::cos(Radians(angle / 2));
}

// `light.range` must not be 0, since its square is divided by. `FindLocalLights` sees to that.
LocalLight Describe(const Light& light, Vec3 eye) {
    const Vec3 position = light.Position();
    const float distance = Distance(position, eye);
    const Vec3 color =
        Vec3(light.color.Linear()) * light.intensity * Clamp01((FarthestLight - distance) / FadeDistance);
    const Vec4 place{position - eye, 1 / Square(light.range)};
    const float even = std::pow(light.evenWithin, 8.0f);
    if (light.type == LightType::Point) {
        return {&light, {place, {color, 1}, {0, 0, 0, even}}, position, light.range, distance};
    }

    const Vec3 direction = light.Owner().Forward();
    const float outer = CosineOfHalf(light.spotAngle);
    const float inner =
        CosineOfHalf(light.innerSpotAngle > 0 ? light.innerSpotAngle : light.spotAngle * DefaultInnerShare);
    // For a cosine c, `c * scale - outer * scale` is 0 at the outer edge of the cone and 1 at the
    // inner one. The floor keeps the scale at 1000 or less when the two angles meet. A point
    // light's zero direction and offset of 1 give 1 everywhere.
    const float scale = 1 / std::max(inner - outer, 1e-3f);
    const PackedLight packed{place, {color, -outer * scale}, {direction * scale, even}};
    if (outer < 0.5f) return {&light, packed, position, light.range, distance};
    // The sphere through the cone's tip and its rim. A 60 degree spot of range 10 has `outer`
    // 0.866 and so a radius of 5.77. Above 120 degrees this would be larger than the range, so the
    // sphere around the light itself is taken instead.
    const float radius = light.range / (2 * outer);
    return {&light, packed, position + direction * radius, radius, distance};
}

// Slices grow with the square of their number: halfway through them the depth is 55, a quarter of
// 220.
float SliceDepth(int slice) {
    return Square(static_cast<float>(slice) / SlicesPerRootMetre);
}

/// How far `value` lies outside the span that a column or a row of cells covers between two depths.
float Outside(float value, int index, int count, float halfExtent, float nearDepth, float farDepth) {
    // Edges are slopes, to be multiplied by depth. Column 0 of 4 with a half extent of 1 runs from
    // -1 to -0.5, which between depths 2 and 4 covers -4 to -1. The sign of an edge decides which
    // depth lies farther out, so both are tried.
    const float low = halfExtent * (2.0f * index / count - 1), high = low + 2 * halfExtent / count;
    return std::max(
        {0.0f, std::min(low * nearDepth, low * farDepth) - value, value - std::max(high * nearDepth, high * farDepth)});
}

}  // namespace

std::vector<LocalLight> FindLocalLights(const View& camera) {
    std::vector<LocalLight> lights;
    for (const Light& light : Light::All) {
        if (light.type == LightType::Directional || light.intensity <= 0 || light.range <= 0) continue;
        const LocalLight local = Describe(light, camera.position);
        if (local.distance < FarthestLight && camera.Sees(local.center, local.radius)) lights.push_back(local);
    }
    std::ranges::stable_sort(lights, {}, &LocalLight::distance);
    return lights;
}

LightClusters::LightClusters()
    : _cellTexture(MakeTexture(GL_RGBA32UI, {ClustersX * ClustersY, ClustersZ}, GL_NEAREST)),
      _lightTexture(MakeTexture(GL_RGBA32F, {sizeof(PackedLight) / sizeof(Vec4), MostLights + 1}, GL_NEAREST)) {}

void LightClusters::Build(const View& camera, Int2 size, std::span<const LocalLight> lights, FrameUniforms& frame) {
    _cells.assign(size_t{ClustersX} * ClustersY * ClustersZ, Cell{});
    // Entry 0 stays empty, so the first light gets number 1 and a 0 in a cell can mean a free
    // place.
    std::vector<PackedLight> packed(1);
    for (const LocalLight& light : lights.first(std::min<size_t>(lights.size(), MostLights))) {
        const Vec3 center = Inverse(camera.rotation) * (light.center - camera.position);
        List(static_cast<uint8_t>(packed.size()), center, light.radius, camera.lens.halfExtent);
        packed.push_back(light.packed);
    }

    Bind(Sampler::Clusters, _cellTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, ClustersX * ClustersY, ClustersZ, GL_RGBA_INTEGER, GL_UNSIGNED_INT,
                    _cells.data());
    Bind(Sampler::Lights, _lightTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, sizeof(PackedLight) / sizeof(Vec4), static_cast<GLsizei>(packed.size()),
                    GL_RGBA, GL_FLOAT, packed.data());
    frame.clusterScale = {Vec2{ClustersX, ClustersY} / Vec2(size), SlicesPerRootMetre, frame.clusterScale.w};
}

/// `center` is in the view's space.
void LightClusters::List(uint8_t number, Vec3 center, float radius, Vec2 halfExtent) {
    for (int z = 0; z < ClustersZ; ++z) {
        const float nearDepth = SliceDepth(z), farDepth = SliceDepth(z + 1);
        // What is left of the squared radius after the distance in depth; rows and columns then
        // take their share. With radius 5 and a slice 3 away, 25 - 9 leaves 16, so a row 4 outside
        // is skipped.
        const float leftInSlice = Square(radius) - Square(center.z - Clamp(center.z, nearDepth, farDepth));
        for (int y = 0; y < ClustersY && leftInSlice > 0; ++y) {
            const float leftInRow =
                leftInSlice - Square(Outside(center.y, y, ClustersY, halfExtent.y, nearDepth, farDepth));
            for (int x = 0; x < ClustersX && leftInRow > 0; ++x) {
                if (Square(Outside(center.x, x, ClustersX, halfExtent.x, nearDepth, farDepth)) >= leftInRow) continue;
                Cell& cell = _cells[(z * ClustersY + y) * ClustersX + x];
                // A full cell leaves the light out.
                if (const auto free = std::ranges::find(cell, 0); free != cell.end()) *free = number;
            }
        }
    }
}

}  // namespace mt
