#pragma once

#include <deque>

#include "engine/graphics/curve.h"
#include "engine/graphics/effect.h"

namespace mt {

/// A value drawn anew for each particle: `{0.6f, 1.4f}`, or one number for all.
struct Spread {
    constexpr Spread(float value) : min(value), max(value) {}
    constexpr Spread(float least, float most) : min(least), max(most) {}

    float min, max;
};

/// Where particles start and which way they fly, around the node.
struct Emitter {
    enum class Shape {
        Sphere,  ///< Within `radius`, flying outward.
        Cone,    ///< On a disc of `radius`, flying along +z, and at its rim `angle` outward.
        Box,     ///< Within `size`, flying along +z.
    };

    Shape shape = Shape::Sphere;
    float radius = 0;
    float angle = 0;
    Vec3 size{};
    Quat rotation{};
};

struct ParticleSettings {
    MaterialPtr material{};
    float lifetime = 1;
    Spread speed = 0;
    Spread size = 1;
    Color color = Colors::White;
    int maxParticles = 1000;
    float rate = 0;  ///< Particles a second.
    int burst = 0;   ///< Particles sent out at once by `Play`.
    Emitter emitter{};
    float gravity = 0;  ///< As a share of the earth's; below zero they rise.
    Vec3 force{};       ///< An acceleration in the world.
    Curve<Color> colorOverLife{};
    Curve<float> sizeOverLife{};
    /// Above 0, a particle is a streak along its flight: `size` wide, and this long plus `streakSeconds` of travel.
    float streakLength = 0;
    float streakSeconds = 0;
    bool outdoorsOnly = false;  ///< See `Effect::outdoorsOnly`.
};

/// Sends out camera-facing sprites that fly on in the world, in game time, wherever the node goes next. It plays from
/// the moment it is added.
///
/// A particle's whole flight follows from its birth, so nothing is stepped: a system that is looked at catches up on
/// the births that it has missed, and one that is not costs nothing. It never draws from the shared random generator.
class ParticleSystem final : public Effect {
public:
    explicit ParticleSystem(ParticleSettings settings);

    const ParticleSettings& Settings() const { return _settings; }

    /// Does nothing while it plays.
    void Play();
    /// Particles in flight finish.
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// A second switch on the steady rate, which `Play` and `Stop` leave alone.
    void SetEmitting(bool emitting);

    int ParticleCount();

    Bounds WorldBounds() const override;
    void BuildQuads(const Viewpoint& from, std::vector<EffectQuad>& quads) override;

private:
    struct Particle {
        double birth;
        Vec3 origin;
        Vec3 velocity;
        float size;
        Vec2 turn;  ///< The cosine and sine of the sprite's roll.
    };

    void OnAdded() override { Play(); }
    void CatchUp();
    void Emit(double birth, Vec3 position);
    void Expire(double time);
    Vec3 Acceleration() const;
    float Draw(Spread spread);
    Vec3 DrawDirection();

    ParticleSettings _settings;
    std::deque<Particle> _particles;  ///< Oldest first.
    Bounds _origins;                  ///< Where the oldest of them started, which a moving node has left behind.
    bool _playing = false;
    bool _emitting = true;
    bool _burstDue = false;
    double _caughtUpTo = 0;
    double _nextBirth = 0;
    Vec3 _lastPosition;
    uint32_t _random;
};

}  // namespace mt
