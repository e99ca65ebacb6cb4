#pragma once

#include <string>

#include "engine/graphics/effect.h"

namespace mt {

struct TextMeshSettings {
    std::string text{};  ///< Taken literally. Its lines are centred on each other.
    float characterSize = 0.05f;
    int fontSize = 64;  ///< A line is about `characterSize` x `fontSize` / 10 metres high.
    Color color = Colors::White;
    bool bold = false;
    Vec2 anchor{0.5f, 0.5f};  ///< The point of the text that lies at the node, from (0, 0) at its bottom left.
};

/// Unlit text in the node's xy plane, which reads correctly when looking along the node's +z. Its settings may change
/// at any time; it is laid out when it is next drawn.
class TextMesh final : public Effect, public TextMeshSettings {
public:
    explicit TextMesh(TextMeshSettings settings = {}) : TextMeshSettings(std::move(settings)) {}

    /// An estimate that errs on the large side.
    Bounds WorldBounds() const override;
    /// The laid-out text's width and height in metres, before the node's scale.
    Vec2 Extent() const;
    void BuildQuads(const Viewpoint& from, std::vector<EffectQuad>& quads) override;

private:
    float MetresPerEm() const;
    /// Draws the whole text into one picture of its own.
    void Paint();

    std::string _paintedText;
    bool _paintedBold = false;
    Vec2 _size;     ///< In ems.
    Rect _picture;  ///< In ems from the text's bottom left.
};

}  // namespace mt
