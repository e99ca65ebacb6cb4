#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/widget.h"

namespace mt {

/// A rectangle of colour, or a texture tinted by it. Its fields may change at any time.
class Image : public Widget {
public:
    explicit Image(Color color = Colors::White, TexturePtr texture = {}) : color(color), texture(std::move(texture)) {}

    Color color;
    TexturePtr texture;
    float fill = 1;  ///< How much of it is drawn, from the left: a bar's value.
    bool takesPointer = true;
    float borderWidth = 0;  ///< The border lies outside the rectangle.
    Color borderColor = Colors::Black;

protected:
    void Draw(Painter& painter) override;
    void DrawIn(Painter& painter, Color tint) const;
    bool TakesPointer() const override { return takesPointer; }
};

}  // namespace mt
