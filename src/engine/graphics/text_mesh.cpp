/*
 * Lays text out in ems, paints it once into a picture of its own and shows that picture as a
 * single quad. Painting waits until the quad is asked for and is repeated only when the text or
 * its boldness has changed. Colour, anchor and size are applied to the quad's corners, so changing
 * them costs no new picture.
 */
#include "engine/graphics/text_mesh.h"

#include "engine/base/text.h"
#include "engine/graphics/font.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

constexpr float SharpestPixelsPerEm = 64;
constexpr float LargestPicture = 2000;
constexpr int Margin = 4;  ///< Clear pixels round the picture, for overhanging letters.

/// A character's pen position, in ems from the middle of the text's top edge.
struct Letter {
    char32_t character;
    Vec2 pen;
};

/// Returns the text's size in ems.
Vec2 LayOut(std::string_view text, bool bold, std::vector<Letter>& letters) {
    Vec2 size;
    for (const std::string& line : Text::Split(text, '\n')) {
        const size_t first = letters.size();
        float width = 0;
        for (const char32_t character : Text::Decode(line)) {
            if (letters.size() > first) width += Font::Kerning(letters.back().character, character, bold);
            // `size.y` is still the height of the lines above, so a second line's pen lies at
            // -LineHeight - Ascent.
            letters.push_back({character, {width, -size.y - Font::Ascent}});
            width += Font::Advance(character, bold);
        }
        for (size_t i = first; i < letters.size(); ++i) letters[i].pen.x -= width / 2;
        size = {std::max(size.x, width), size.y + Font::LineHeight};
    }
    return size;
}

void Stamp(Bitmap& picture, const Glyph& glyph, Vec2 pen) {
    if (!glyph.page) return;
    const Bitmap& page = glyph.page->Pixels();
    const Int2 source = glm::round(glyph.uv.Min() * Vec2(page.width, page.height));
    const Int2 target = glm::round(pen + glyph.box.Min());
    // The glyph is clipped to the picture: at target.x = 95 in a picture 100 wide, at most 5
    // columns are copied, and at -3 the loop starts with column 3.
    const Int2 end = glm::min(Int2(glyph.box.Size()), Int2(picture.width, picture.height) - target);
    for (int y = std::max(0, -target.y); y < end.y; ++y) {
        for (int x = std::max(0, -target.x); x < end.x; ++x) {
            uint8_t& alpha = picture.At(target.x + x, target.y + y).a;
            // Neighbouring glyph boxes may overlap, and the larger alpha keeps one from wiping out
            // the other.
            alpha = std::max(alpha, page.At(source.x + x, source.y + y).a);
        }
    }
}

}  // namespace

float TextMesh::MetresPerEm() const {
    return characterSize * static_cast<float>(fontSize) / 10 / Font::LineHeight;
}

Bounds TextMesh::WorldBounds() const {
    if (text.empty()) return Bounds::Around(Position(), {});
    // Nothing is laid out here: each byte counts as one em of width, and line breaks count too, so
    // "Hi\nyou" is taken as 6 ems wide and two lines high.
    const Vec2 size = MetresPerEm() * Vec2(text.size(), Font::LineHeight * (1 + std::ranges::count(text, '\n')));
    return Bounds{Vec3(-anchor * size, 0), Vec3((1.0f - anchor) * size, 0)}.Transformed(Owner().WorldMatrix());
}

Vec2 TextMesh::Extent() const {
    std::vector<Letter> letters;
    return LayOut(text, bold, letters) * MetresPerEm();
}

void TextMesh::Paint() {
    std::vector<Letter> letters;
    _size = LayOut(text, bold, letters);
    // A text 10 ems long gets the full 64 pixels per em, while one of 50 ems gets 2000 / 50 = 40.
    const float pixelsPerEm = std::min(SharpestPixelsPerEm, LargestPicture / std::max(_size.x, _size.y));
    const Int2 pixels = Int2(glm::ceil(_size * pixelsPerEm)) + 2 * Margin;
    Bitmap picture = Bitmap::Filled(pixels.x, pixels.y, {255, 255, 255, 0});
    for (const Letter& letter : letters) {
        // Moves the pen's origin from the middle of the top edge to the bottom left, inside the
        // margin.
        const Vec2 pen = (letter.pen + Vec2{_size.x / 2, _size.y}) * pixelsPerEm + Vec2(Margin);
        Stamp(picture, Font::Picture(letter.character, bold, pixelsPerEm), pen);
    }
    // Taken from the whole pixels, margin and rounding included, so that the quad does not stretch
    // the letters.
    _picture = Rect::Between(Vec2(-Margin) / pixelsPerEm, Vec2(pixels - Margin) / pixelsPerEm);
    _paintedText = text;
    _paintedBold = bold;
    SetMaterial(Share(Material{.shading = Shading::Unlit,
                               .blend = Blend::Alpha,
                               .baseMap = ShareForDrawing(std::move(picture), {.repeats = false})}));
}

void TextMesh::BuildQuads(const Viewpoint& from, std::vector<EffectQuad>& quads) {
    if (text.empty()) return;
    if (text != _paintedText || bold != _paintedBold) Paint();
    const auto corner = [&](Vec2 uv) {
        const Vec2 local = (_picture.Min() + uv * _picture.Size() - anchor * _size) * MetresPerEm();
        const Vec3 offset = TransformVector(Owner().WorldMatrix(), Vec3(local, 0));
        return EffectVertex{Position() - from.position + offset, uv, ToPixel(color)};
    };
    quads.push_back({corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

}  // namespace mt
