#include "engine/ui/slider.h"

#include "engine/ui/painter.h"

namespace mt {
namespace {

constexpr float HandleWidth = 16;
constexpr float TrackShare = 0.3f;  ///< Of the slider's height.
constexpr float RestingShade = 0.85f;

}  // namespace

void Slider::Draw(Painter& painter) {
    const Vec2 size = LaidOutSize();
    const float handle = Lerp(HandleWidth / 2, size.x - HandleWidth / 2, InverseLerp(_min, _max, _value));
    const Rect track = Rect::Around(size / 2.0f, {size.x, size.y * TrackShare});
    painter.Fill(track, trackColor);
    painter.Fill({0, track.y, handle, track.height}, fillColor);
    painter.Fill(Rect::Around({handle, size.y / 2}, {HandleWidth, size.y}),
                 handleColor.Brightened(IsHovered() || IsPressed() ? 1 : RestingShade));
}

bool Slider::OnDrag(const PointerEvent& event) {
    const float share = InverseLerp(HandleWidth / 2, Size().x - HandleWidth / 2, ToLocal(event.position).x);
    const float value = Lerp(_min, _max, share);
    if (std::exchange(_value, value) != value && onChange) onChange(value);
    return true;
}

}  // namespace mt
