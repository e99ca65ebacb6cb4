#pragma once

// The phone's controls: a stick that appears under the left thumb, a view that turns under the right one, and buttons.
// They only feed `Controls`, so the game reads them like any other device. The mouse counts as one more finger.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace mt {

class Hud;

class TouchControls final : public Widget {
public:
    /// How far the knob travels, in canvas units.
    static constexpr float StickR = 110;

    /// Covers the screen, beneath the rest of the HUD.
    static TouchControls& Create(Hud& hud);

    explicit TouchControls(Hud& hud);

    /// Where every control on the HUD lies on the screen, in pixels: these buttons and the power cells. None without
    /// touch controls.
    static std::vector<Rect> ButtonAreas();

private:
    /// The game scene's, found without a walk through the scene; empty once they are gone.
    static inline Ref<TouchControls> _current;

    struct HeldFinger {
        int id;
        Vec2 point;  ///< In canvas units: where the stick's finger came down, or where the view's last was.
    };

    void Build();
    Widget& Circle(std::string_view name, float diameter, Color color);
    void AddActionButton(std::string_view text, Vec2 center, float diameter, std::string_view action);
    void AddSwitch(std::string_view text, Vec2 center, bool& flag);
    void AddMenuButton(std::string_view text, float x, std::function<void()> onClick);

    void Update() override;
    void OnDisable() override;

    void Begin(const Touch& touch);
    void Follow(const Touch& touch, bool menuOpen);
    void Release(int finger);
    void ResetStick();

    Ref<Hud> _hud;
    Ref<Widget> _base;
    Ref<Widget> _knob;
    std::optional<HeldFinger> _stickFinger;
    std::optional<HeldFinger> _camFinger;
};

}  // namespace mt
