/*
 * Works out particles from their time of birth instead of moving them step by step. `CatchUp` is
 * the hinge: it adds the births due since its last call, spread along the way the node has come,
 * and drops what has outlived its lifetime. `Stop`, `SetEmitting` and `BuildQuads` call it first,
 * so a switch counts from now on and not for the time before. The deque must stay in order of
 * birth, as expiry looks only at its front.
 */
#include "engine/graphics/particle_system.h"

#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr float EarthGravity = 9.81f;
/// After this long unseen, nothing is known of the way that the node has come, and missed births happen where it is.
constexpr double LongestKnownPath = 0.3;
/// Streaks are widened to this many pixels, and faded to match, so that distant rain does not sparkle.
constexpr float ThinnestStreak = 1.2f;
/// Streaks fade out over this distance from the eye, where one would cover much of the picture.
constexpr float StreakFadeDistance = 4;

/// A particle as it looks now, relative to the viewpoint.
struct Sprite {
    Vec3 center;
    // This and `up` are half extents: the corners lie at the centre plus or minus each.
    Vec3 right;
    Vec3 up;
    Color color;
};

EffectQuad ToQuad(const Sprite& sprite) {
    const Pixel color = ToPixel(sprite.color);
    return {{{sprite.center - sprite.right - sprite.up, {0, 0}, color},
             {sprite.center + sprite.right - sprite.up, {1, 0}, color},
             {sprite.center + sprite.right + sprite.up, {1, 1}, color},
             {sprite.center - sprite.right + sprite.up, {0, 1}, color}}};
}

Sprite Streak(Vec3 center, Vec3 reach, float width, Color color, float pixelSize) {
    const float distance = Length(center);
    // The centre is relative to the eye, so its length is the distance. At 10 m with a pixel size
    // of 0.001, the least width is 1.2 * 0.001 * 10 = 0.012, and a streak 0.006 wide is drawn
    // twice as wide at half its alpha.
    const float shownWidth = std::max(width, ThinnestStreak * pixelSize * distance);
    color.a *= width / shownWidth * Clamp01(distance / StreakFadeDistance);
    // The cross product is square to both the flight and the line of sight, which turns the flat
    // side to the eye.
    return {center, Normalized(Cross(reach, center)) * (shownWidth / 2), reach * -0.5f, color};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleSettings settings) : _settings(std::move(settings)) {
    static uint32_t made = 0;
    // The odd factor turns no count but 0 into 0, a state that the shifts in `Draw` could never
    // leave. Each system gets its own sequence.
    _random = ++made * 0x9E3779B9u;
    SetMaterial(_settings.material);
    outdoorsOnly = _settings.outdoorsOnly;
}

void ParticleSystem::Play() {
    if (_playing) return;
    _playing = _burstDue = true;
    _nextBirth = _caughtUpTo = Clock::PreciseTime();
    _lastPosition = Position();
}

void ParticleSystem::Stop() {
    // Must come before the flag is cleared, or the births due up to now, and a burst still
    // waiting, would be lost.
    if (_playing) CatchUp();
    _playing = false;
}

void ParticleSystem::SetEmitting(bool emitting) {
    if (emitting != _emitting) CatchUp();
    _emitting = emitting;
}

int ParticleSystem::ParticleCount() {
    CatchUp();
    return static_cast<int>(_particles.size());
}

Bounds ParticleSystem::WorldBounds() const {
    const ParticleSettings& s = _settings;
    float growth = 1;
    for (const auto& key : s.sizeOverLife) growth = std::max(growth, key.value);
    // The farthest that speed and acceleration can carry a particle when they pull the same way:
    // speed 2, lifetime 3 and acceleration 4 give 6 + 18 = 24.
    const float flight = s.speed.max * s.lifetime + Length(Acceleration()) * Square(s.lifetime) / 2;
    Bounds bounds = _origins;
    bounds.Include(Position());
    return bounds.Grown(s.emitter.radius + Length(s.emitter.size) / 2 + flight + s.size.max * growth + s.streakLength);
}

void ParticleSystem::BuildQuads(const Viewpoint& from, std::vector<EffectQuad>& quads) {
    CatchUp();
    const ParticleSettings& s = _settings;
    const Mat3 axes = glm::mat3_cast(from.rotation);
    const Vec3 acceleration = Acceleration();
    for (const Particle& particle : _particles) {
        const float age = static_cast<float>(_caughtUpTo - particle.birth);
        // The closed form of steady acceleration, origin + v * t + a * t * t / 2, so it does not
        // matter how long ago the last frame was.
        const Vec3 center = particle.origin - from.position + (particle.velocity + acceleration * (age / 2)) * age;
        if (Dot(center, axes[2]) < 0) continue;

        const float size = particle.size * Evaluate(s.sizeOverLife, age / s.lifetime, 1.0f);
        const Color color = s.color * Evaluate(s.colorOverLife, age / s.lifetime, Colors::White);
        if (s.streakLength > 0) {
            const Vec3 velocity = particle.velocity + acceleration * age;
            const Vec3 reach = Normalized(velocity) * s.streakLength + velocity * s.streakSeconds;
            quads.push_back(ToQuad(Streak(center, reach, size, color, from.pixelSize)));
        } else {
            // A quarter turn of (x, y) is (-y, x), so `up` follows from the same cosine and sine
            // as `right`.
            const Vec2 turn = particle.turn * (size / 2);
            quads.push_back(ToQuad({center, axes * Vec3(turn, 0), axes * Vec3(-turn.y, turn.x, 0), color}));
        }
    }
}

void ParticleSystem::CatchUp() {
    const double now = Clock::PreciseTime();
    const Vec3 position = Position();
    if (now - _caughtUpTo > LongestKnownPath) _lastPosition = position;
    // The burst is born at the moment of `Play`, which `_caughtUpTo` still holds here, and goes
    // ahead of the steady births to keep the deque in order.
    if (std::exchange(_burstDue, false)) {
        for (int i = 0; i < _settings.burst; ++i) Emit(_caughtUpTo, position);
    }

    const bool emits = _playing && _emitting && _settings.rate > 0;
    // Births that would be over by now are skipped: at rate 10 and lifetime 2, a minute unseen
    // makes 20 particles, not 600. While nothing is emitted the next birth moves along with the
    // time, so no backlog bursts out later.
    _nextBirth = std::max(_nextBirth, emits ? now - _settings.lifetime : now);
    for (; emits && _nextBirth < now; _nextBirth += 1 / _settings.rate) {
        // `_nextBirth` is never before `_caughtUpTo`, so this lies from 0 to 1, and the loop is
        // not entered when no time has passed.
        const float along = static_cast<float>((_nextBirth - _caughtUpTo) / (now - _caughtUpTo));
        Emit(_nextBirth, Lerp(_lastPosition, position, along));
    }
    Expire(now);

    _origins = {};
    if (!_particles.empty()) _origins.Include(_particles.front().origin);
    _caughtUpTo = now;
    _lastPosition = position;
}

void ParticleSystem::Emit(double birth, Vec3 position) {
    // Expiry goes by the time of this birth, not by now, so the limit counts those in flight at
    // that moment. When it is reached the new particle is dropped, not an old one.
    Expire(birth);
    if (std::ssize(_particles) >= _settings.maxParticles) return;

    const Emitter& emitter = _settings.emitter;
    Vec3 offset, direction = Axis::Forward;
    if (emitter.shape == Emitter::Shape::Box) {
        for (int axis = 0; axis < 3; ++axis) offset[axis] = emitter.size[axis] * Draw({-0.5f, 0.5f});
    } else if (emitter.shape == Emitter::Shape::Cone) {
        // A direction without its z falls within the unit disc, more often near the rim.
        const Vec3 onDisc(Vec2(DrawDirection()), 0);
        offset = onDisc * emitter.radius;
        // The lean grows from the middle outward: at an `angle` of 45 degrees, a particle half way
        // to the rim leans by atan(0.5), about 27 degrees.
        direction = Normalized(direction + onDisc * std::tan(Radians(emitter.angle)));
    } else {
        direction = DrawDirection();
        // The cube root fills the ball evenly: the inner half of the radius holds an eighth of the
        // volume, and a draw of 0.125 gives 0.5.
        offset = direction * (emitter.radius * std::cbrt(Draw({0, 1})));
    }

    // Missed births take the node's rotation of now; only the position is interpolated.
    const Quat rotation = Owner().Rotation() * emitter.rotation;
    const float roll = Draw({0, 2 * Pi});
    _particles.push_back({.birth = birth,
                          .origin = position + rotation * offset,
                          .velocity = rotation * direction * Draw(_settings.speed),
                          .size = Draw(_settings.size),
                          .turn = {std::cos(roll), std::sin(roll)}});
}

// All share one lifetime, so the first that is still alive ends the search.
void ParticleSystem::Expire(double time) {
    while (!_particles.empty() && time - _particles.front().birth >= _settings.lifetime) _particles.pop_front();
}

Vec3 ParticleSystem::Acceleration() const {
    return _settings.force + Axis::Down * (EarthGravity * _settings.gravity);
}

float ParticleSystem::Draw(Spread spread) {
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The largest states round up to 2^32 as a float, so `max` itself can come up.
    return Lerp(spread.min, spread.max, static_cast<float>(_random) * 0x1p-32f);
}

Vec3 ParticleSystem::DrawDirection() {
    // Bands of equal height on a sphere have equal area, so an even z gives even directions.
    const float z = Draw({-1, 1});
    const float around = Draw({0, 2 * Pi});
    return {Vec2{std::cos(around), std::sin(around)} * std::sqrt(1 - z * z), z};
}

}  // namespace mt
