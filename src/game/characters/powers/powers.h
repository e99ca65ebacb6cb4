#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/characters/powers/enemy_markers.h"
#include "game/characters/powers/ghost_look.h"
#include "game/characters/powers/head_lamp.h"

namespace mt {

class PlayerController;
class TrailRenderer;

struct PowerDef {
    std::string_view id;  ///< Its input action is "moc_" + id.
    std::string_view key;
    std::string_view name;
    float cost;
    float cooldown;
};

/// The player's seven powers, his fire shield and the energy that they share. Energy comes back in game time, while
/// cooldowns run out in real time. Nothing of it is saved.
class Powers : public Component {
public:
    static constexpr std::array Defs{
        PowerDef{.id = "haker", .key = "1", .name = "HAKER", .cost = 30, .cooldown = 6},
        PowerDef{.id = "brzina", .key = "2", .name = "BRZINA", .cost = 35, .cooldown = 12},
        PowerDef{.id = "um", .key = "3", .name = "UM", .cost = 40, .cooldown = 15},
        PowerDef{.id = "vatra", .key = "Q", .name = "VATRA", .cost = 18, .cooldown = 0.7f},
        PowerDef{.id = "krug", .key = "R", .name = "VATRENI KRUG", .cost = 45, .cooldown = 8},
        PowerDef{.id = "nevidljivost", .key = "4", .name = "NEVIDLJIVOST", .cost = 40, .cooldown = 14},
        PowerDef{.id = "lampa", .key = "F", .name = "LAMPA", .cost = 0, .cooldown = 0.25f},
    };

    static inline Ref<Powers> I;

    static bool Invisible() { return I && I->invisActive; }
    static bool LampOn() { return I && I->lampOn; }
    /// What the player multiplies his frame time by, so that slow motion leaves him his full speed.
    static float PlayerTimeFactor();
    static float Cost(std::string_view id);

    /// Hurts, ignites and throws back the enemies in reach, and startles passers-by. It harms nobody else.
    static void Explode(Vec3 center, float radius, float damage, bool big);
    static void ExplodeVisual(Vec3 center, float radius, bool big);

    Ref<PlayerController> p;
    float energy = 100;
    float maxEnergy = 100;
    std::map<std::string, float, std::less<>> cooldown;  ///< Seconds left, by id.
    bool speedActive = false;
    bool focusActive = false;
    bool invisActive = false;
    bool lampOn = false;
    float lampBattery = 100;
    std::string tacticalHint;  ///< While the mind power runs.

    float Cooldown(std::string_view id) const;
    bool Ready(std::string_view id) const;
    float SpeedMultiplier() const { return speedActive ? 1.8f : 1; }
    float AttackCooldownMultiplier() const { return speedActive ? 0.5f : 1; }

    // Each power pays for itself, and does nothing when it cannot.

    void Hack();
    void Speed();
    void Focus();
    void CastFireball();
    void FireRing();
    /// Ends it for free while it runs.
    void Invisibility();
    void ToggleLamp();

    void EndInvisible(const std::string& message = {});
    /// Every attack gives an invisible player away.
    void RevealByAttack() { EndInvisible("Napad je otkrio Orvana."); }
    /// Fires by itself on a blow, if it is charged; true when it has taken most of that blow.
    bool TryShield();
    /// The best advice for this moment.
    std::string Analyze() const;

private:
    void OnAdded() override { I = this; }
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    bool Spend(std::string_view id);
    void RunTimers();
    void ReadKeys();
    void UpdateLamp();
    void EndFocus();
    Routine HackBeam(Vec3 target);

    float _speedT = 0;
    float _focusT = 0;
    float _invisT = 0;
    float _shieldCd = 0;
    bool _mayAirJump = false;
    bool _airJumpUsed = false;
    Ref<TrailRenderer> _trail;
    EnemyMarkers _markers;
    GhostLook _ghost;
    HeadLamp _lamp;
};

}  // namespace mt
