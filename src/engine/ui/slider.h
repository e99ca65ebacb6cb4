#pragma once

#include <functional>

#include "engine/base/color.h"
#include "engine/ui/widget.h"

namespace mt {

/// A handle on a horizontal track.
class Slider final : public Widget {
public:
    Slider(float min, float max, float value) : _min(min), _max(max), _value(Clamp(value, min, max)) {}

    Color trackColor = Color::Shade(0.2f);
    Color fillColor = Colors::Grey;
    Color handleColor = Colors::White;
    std::function<void(float)> onChange;  ///< Only for the player's changes.

private:
    void Draw(Painter& painter) override;
    bool TakesPointer() const override { return true; }
    bool OnPress(const PointerEvent& event) override { return OnDrag(event); }
    bool OnDrag(const PointerEvent& event) override;

    float _min, _max, _value;
};

}  // namespace mt
