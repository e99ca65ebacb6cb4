#pragma once

#include <functional>

#include "engine/ui/image.h"

namespace mt {

/// What a button's colour is multiplied by.
struct ButtonTints {
    Color normal = Colors::White;
    Color hovered = Color::Shade(1.3f);
    Color pressed = Color::Shade(1.8f);
    Color disabled = Color::Shade(0.6f, 0.5f);
};

/// An image that can be clicked. Its caption is whatever is put on it.
class Button : public Image {
public:
    explicit Button(Color color, std::function<void()> onClick = {}) : Image(color), onClick(std::move(onClick)) {}

    std::function<void()> onClick;  ///< It may destroy the button.
    ButtonTints tints;

    /// A button that is not available is dimmed and swallows clicks.
    Button& SetAvailable(bool available);
    bool IsAvailable() const { return _available; }

protected:
    void Draw(Painter& painter) override;
    bool OnClick(const PointerEvent& event) override;

private:
    void LateUpdate() override;
    Color WantedTint() const;

    std::optional<Color> _tint;
    bool _available = true;
};

/// A box that shows a mark while it is on.
class Toggle final : public Button {
public:
    Toggle(Color box, Color mark, bool on) : Button(box), markColor(mark), on(on) {}

    Color markColor;
    bool on;
    std::function<void(bool)> onChange;  ///< Only for the player's changes.

private:
    void Draw(Painter& painter) override;
    bool OnClick(const PointerEvent& event) override;
};

}  // namespace mt
