#include "engine/ui/button.h"

#include "engine/ui/painter.h"

namespace mt {
namespace {

constexpr float TintRate = 25;  ///< A change of tint is all but over in a tenth of a second.
constexpr float UnavailableAlpha = 0.45f;
constexpr float MarkShare = 0.6f;

}  // namespace

Button& Button::SetAvailable(bool available) {
    _available = available;
    return *this;
}

void Button::Draw(Painter& painter) {
    DrawIn(painter, color * _tint.value_or(WantedTint()));
    if (!_available) painter.alpha *= UnavailableAlpha;  // For whatever is on the button.
}

bool Button::OnClick(const PointerEvent&) {
    const auto handler = onClick;  // It may replace itself.
    if (_available && handler) handler();
    return true;
}

void Button::LateUpdate() {
    const Color wanted = WantedTint();
    _tint = Lerp(_tint.value_or(wanted), wanted, TintRate * Clock::RealDelta());
}

Color Button::WantedTint() const {
    if (!_available) return tints.disabled;
    if (!IsHovered()) return tints.normal;
    return IsPressed() ? tints.pressed : tints.hovered;
}

void Toggle::Draw(Painter& painter) {
    Button::Draw(painter);
    if (on) painter.Fill(Rect::Around(LaidOutSize() / 2.0f, LaidOutSize() * MarkShare), markColor);
}

bool Toggle::OnClick(const PointerEvent&) {
    if (!IsAvailable()) return true;
    on = !on;
    if (onChange) onChange(on);
    return true;
}

}  // namespace mt
