#include "materials/painters.h"
#include "materials/pattern.h"

namespace mt::assets {
namespace {

/// The colour of the fog, so that distant land melts into the sky.
constexpr Vec3 Horizon{0.12f, 0.07f, 0.07f};
constexpr Vec3 Zenith{0.08f, 0.095f, 0.165f};
constexpr Vec3 Moonlight{0.62f, 0.68f, 0.85f};

/// Where the atmosphere's moonlight comes from: 50 degrees up, at a yaw of 145.
constexpr Vec3 ToMoon{0.3687f, 0.766f, -0.5265f};
constexpr float MoonRadius = 0.042f;

Vec3 SkyDirection(Vec2 uv) {
    const float yaw = (uv.x - 0.5f) * 2 * Pi;
    const float elevation = (uv.y - 0.5f) * Pi;
    return {std::sin(yaw) * std::cos(elevation), std::sin(elevation), std::cos(yaw) * std::cos(elevation)};
}

/// The dome flattened with its angles kept, so that stars stay round and clouds have no pinch overhead.
Vec2 OnDome(Vec3 direction) {
    return Vec2(direction.x, direction.z) / (1 + direction.y) * 0.5f;
}

Vec3 Stars(Vec3 direction) {
    constexpr Vec3 Cool{0.75f, 0.83f, 1};
    constexpr Vec3 Warm{1, 0.88f, 0.74f};
    const Cell star = Mosaic(OnDome(direction), 84, 200);
    const float magnitude = star.dice[0] * star.dice[0] * star.dice[0];
    const float brightness = 0.07f + 0.75f * magnitude * magnitude;
    return Lerp(Cool, Warm, star.dice[1]) * brightness * Ramp(0.12f, 0.02f, star.toCentre);
}

void AddMoon(Texel& sky, Vec3 direction, float fromMoon) {
    constexpr Vec3 Highlands{1, 0.99f, 0.94f};
    constexpr Vec3 Seas{0.72f, 0.75f, 0.8f};
    sky.color += Moonlight * (0.34f * std::exp(-fromMoon * 15) + 0.12f * std::exp(-fromMoon * 3));
    if (fromMoon > MoonRadius) return;
    const float seas = Ramp(-0.2f, 0.6f, Clouds(OnDome(direction), 70, 3, 201));
    sky.Coat(Lerp(Highlands, Seas, seas), Ramp(MoonRadius, MoonRadius * 0.9f, fromMoon));
}

/// Where a line of sight meets the cloud layer, which curves down with the earth.
Vec2 OnCloudLayer(Vec3 direction) {
    return Vec2(direction.x, direction.z) / (direction.y + 0.22f) * 0.11f;
}

/// Clouds are lit red from below by the town and silver at their thin edges by the moon.
void AddClouds(Texel& sky, Vec3 direction, float fromMoon) {
    constexpr Vec3 Overhead{0.16f, 0.16f, 0.21f};
    constexpr Vec3 TownGlow{0.28f, 0.18f, 0.165f};

    const Vec2 place = OnCloudLayer(direction);
    const Vec2 drifted = place + 0.012f * Vec2(Noise(place, 14, 202), Noise(place, 14, 203));
    const float density = Clouds(drifted, {8, 11}, 6, 204, 0.56f) + 0.2f - 0.75f * Ramp(0.3f, 0, fromMoon);
    const float cover = Ramp(-0.2f, 0.45f, density);
    if (cover == 0) return;

    const float thinness = Ramp(1.1f, -0.1f, density);
    Vec3 cloud = Lerp(TownGlow, Overhead, Ramp(0.05f, 0.6f, direction.y)) * (0.66f + 0.5f * thinness);
    cloud += Moonlight * thinness * thinness * (0.03f + 0.62f * std::exp(-fromMoon * 3.4f));
    sky.Coat(cloud, cover);
}

/// 1 at the middle of a sprite, falling to 0 on the circle that touches its sides.
float Falloff(Vec2 uv) {
    return Ramp(0.5f, 0, Length(uv - 0.5f));
}

}  // namespace

Texel PaintNightSky(Vec2 uv) {
    if (uv.y <= 0.5f) return {.color = Horizon};
    const Vec3 direction = SkyDirection(uv);
    const float fromMoon = Distance(direction, ToMoon);

    Texel sky{.color = Lerp(Horizon, Zenith, Ramp(0, 0.55f, direction.y))};
    sky.color += Stars(direction) * Ramp(0.12f, 0.5f, direction.y) * Ramp(0.08f, 0.35f, fromMoon);
    AddMoon(sky, direction, fromMoon);
    AddClouds(sky, direction, fromMoon);
    sky.Coat(Horizon, Ramp(0.2f, 0.015f, direction.y));

    // Eight bits make bands of such dark gradients unless they are dithered.
    const Int2 speck(uv * 8192.0f);
    sky.color += (Dice(speck.x, speck.y, 205)[0] - 0.5f) / 255;
    return sky;
}

Texel PaintRainStreak(Vec2 uv) {
    // An ellipse is a streak whichever axis the particle is stretched along.
    return {.alpha = Ramp(0.5f, 0.12f, Length(uv - 0.5f))};
}

Texel PaintGlow(Vec2 uv) {
    // Torn into wisps, so that overlapping sprites merge into flames instead of staying balls.
    const Vec2 torn = uv + 0.22f * Vec2{Clouds(uv, 2, 2, 210), Clouds(uv, 2, 2, 211)};
    const float wisps = Clamp01(0.75f + 0.4f * Clouds(uv, 3, 2, 212));
    return {.alpha = Square(Falloff(torn)) * Ramp(0, 0.3f, Falloff(uv)) * wisps};
}

Texel PaintSmoke(Vec2 uv) {
    const float billows = Clouds(uv, 4, 4, 220, 0.45f);
    return {.color = Vec3(0.88f + 0.12f * billows),
            .alpha = Ramp(-0.1f, 1, Falloff(uv) + 0.2f * billows) * Ramp(0, 0.25f, Falloff(uv))};
}

Texel PaintPuddle(Vec2 uv) {
    const float depth = 0.42f - Length(uv - 0.5f) + 0.16f * Clouds(uv, 4, 3, 230);
    return {.alpha = Ramp(-0.03f, 0.07f, depth) * Ramp(0.5f, 0.45f, Length(uv - 0.5f))};
}

}  // namespace mt::assets
