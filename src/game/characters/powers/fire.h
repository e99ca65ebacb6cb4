#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace mt {

/// Blasts go off this far above the feet, and reach an enemy there.
inline constexpr float ChestHeight = 0.8f;

/// The soft glow of flames, trails and beams.
MaterialPtr FlameMaterial();

/// Flies straight until it strikes something other than its caster, or burns out.
class Fireball : public Component {
public:
    static void Spawn(Vec3 position, Vec3 direction, float damage, Node& owner);

private:
    void Update() override;
    void Burst(Vec3 point, Node& struck);

    Vec3 _dir;
    float _damage = 0;
    float _life = 3;
    Ref<Node> _caster;
};

/// Dims the light on its node to nothing.
class FadeLight : public Component {
public:
    float duration = 0.5f;

private:
    void Start() override;
    Routine Fade();
};

}  // namespace mt
