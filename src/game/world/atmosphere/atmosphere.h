#pragma once

#include <optional>
#include <span>

#include "engine/base/bounds.h"
#include "engine/scene/component.h"
#include "game/world/atmosphere/weather.h"

namespace mt {

class Camera;
class Light;
class ParticleSystem;

/// A scene's night: sky, moon, fog and colour grade, and in the game also rain and lightning. Every frame it blends
/// the weather with the levels that others write into its static fields.
///
/// Its factories make the small effects that levels are dressed with, at positions local to their parent. `low` asks
/// for fewer particles.
class Atmosphere : public Component {
public:
    static inline float FogScale = 1;    ///< The open world thins the fog with this.
    static inline float WorldLight = 0;  ///< 0..1: the open world brightens the night with this.
    static inline bool Indoors = false;  ///< No rain falls, and it is heard muffled.

    /// The menu's atmosphere is still. The game's takes two draws from `Random` for its first weather.
    static Atmosphere& Create(Node& parent, bool menu);
    static void ConfigureCamera(Camera& camera);

    /// Flames, a flickering light and smoke.
    static void Fire(Node& parent, Vec3 position, bool low);
    static void Smoke(Node& parent, Vec3 position, bool low, float size);
    /// Takes two draws from `Random`.
    static void Puddle(Node& parent, Vec3 position, float radius);
    /// Scatters blades over `area`, outside every rectangle of `avoid`; fewer where there is little room. How many
    /// draws it takes from `Random` depends on `count`.
    static void Grass(Node& parent, Rect area, int count, std::span<const Rect> avoid);

    /// The weather then holds for a while, and goes on changing by itself.
    void SetRain(bool on, bool instant);
    /// Takes up a change of the fog and shadow settings.
    void ApplySettings();

    Ref<Light> moon;
    Ref<Node> follow;  ///< The rain falls around this.

private:
    void SetUpSky(bool menu);
    void AddMoon(bool menu);
    void AddColorGrade();
    void AddRain();

    void Update() override;
    void UpdateRain();
    void UpdateLight();
    void ScheduleThunder();

    std::optional<Weather> _weather;  ///< Empty in the menu.
    Ref<ParticleSystem> _rain;
    float _baseMoon = 0;
    float _baseFog = 0;
    float _baseAmbient = 1;
};

}  // namespace mt
