#include "engine/graphics/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace mt {
namespace {

/// Far beyond a font that holds every script.
constexpr size_t MostFontBytes = 64 << 20;
constexpr int SizesPerPixel = 2;
constexpr int ShiftsPerPixel = 4;
constexpr float LargestSize = 380;
/// Lifts the soft edges, which makes thin light strokes on a dark ground look as heavy as they are.
constexpr float CoverageGamma = 0.8f;

/// The face is a wide one, so its letters are set a little narrower than they were drawn. Symbols keep their shape.
float Condensing(char32_t character) {
    constexpr char32_t FirstSymbol = U'←';
    return character < FirstSymbol ? 0.9f : 1;
}

/// Packs pictures in rows on pages. Once it has filled many, it starts afresh; old pages live on with their users.
class Atlas {
public:
    const Glyph* Find(uint64_t key) const {
        const auto found = _glyphs.find(key);
        return found == _glyphs.end() ? nullptr : &found->second;
    }

    Glyph Add(uint64_t key, const FT_GlyphSlotRec& slot) {
        const Int2 size(slot.bitmap.width, slot.bitmap.rows);
        if (size.x == 0 || size.y == 0 || std::max(size.x, size.y) > PageSize - 2 * Gap) return _glyphs[key] = {};

        const Int2 corner = Reserve(size);
        Bitmap& page = _page->Edit();
        for (int y = 0; y < size.y; ++y) {
            const unsigned char* row = slot.bitmap.buffer + (size.y - 1 - y) * slot.bitmap.pitch;
            for (int x = 0; x < size.x; ++x) {
                page.At(corner.x + x, corner.y + y).a = RoundToInt(255 * std::pow(row[x] / 255.0f, CoverageGamma));
            }
        }
        // A clear pixel all round keeps the edges whole when the picture is drawn off the pixel grid.
        const Rect texels = Rect::Between(corner, corner + size).Grown(1);
        const Vec2 origin(slot.bitmap_left, slot.bitmap_top - size.y);
        return _glyphs[key] = {_page, Rect::Between(texels.Min() / Vec2(PageSize), texels.Max() / Vec2(PageSize)),
                               Rect::Between(origin, origin + Vec2(size)).Grown(1)};
    }

private:
    static constexpr int PageSize = 512;
    static constexpr int MostPages = 24;
    static constexpr int Gap = 4;

    Int2 Reserve(Int2 size) {
        if (_next.x + size.x + Gap > PageSize) _next = {Gap, _rowTop + Gap};
        if (!_page || _next.y + size.y + Gap > PageSize) StartPage();
        const Int2 corner = _next;
        _next.x += size.x + Gap;
        _rowTop = std::max(_rowTop, corner.y + size.y);
        return corner;
    }

    void StartPage() {
        if (++_pages % MostPages == 0) _glyphs.clear();
        _page = Share(Bitmap::Filled(PageSize, PageSize, {255, 255, 255, 0}), {.repeats = false});
        _next = {Gap, Gap};
        _rowTop = 0;
    }

    std::unordered_map<uint64_t, Glyph> _glyphs;
    TexturePtr _page;
    Int2 _next;
    int _rowTop = 0;
    int _pages = 0;
};

/// The one library, which outlives every face made with it.
FT_Library Library() {
    static const struct Holder {
        Holder() { FT_Init_FreeType(&library); }
        Holder(const Holder&) = delete;
        ~Holder() { FT_Done_FreeType(library); }
        FT_Library library = nullptr;
    } holder;
    return holder.library;
}

/// Null when `file` holds no face; it reads from `file` while it lives.
FT_Face OpenFace(const std::string& file) {
    const auto* bytes = reinterpret_cast<const FT_Byte*>(file.data());
    FT_Face face = nullptr;
    if (!Library() || FT_New_Memory_Face(Library(), bytes, static_cast<FT_Long>(file.size()), 0, &face) != 0) return {};
    return face;
}

/// Our measures are in ems, so a face must have outlines: one of bitmaps only would give no size at all.
bool Scales(const std::string& file) {
    const FT_Face face = OpenFace(file);
    const bool scales = face && FT_IS_SCALABLE(face) && face->units_per_EM > 0;
    if (face) FT_Done_Face(face);
    return scales;
}

std::optional<std::string> ReadSystemFont(std::string_view name) {
    std::optional<std::string> file = Files::Read(std::filesystem::path(MT_SYSTEM_FONT_DIR) / name, MostFontBytes);
    if (file && !Scales(*file)) file.reset();
    return file;
}

/// Where a character is found. A missing font file leaves `face` null, and the text blank.
struct Character {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0;
};

class Faces {
public:
    Faces() {
        _regular = Open("DejaVuSans.ttf", _files[0]);
        _bold = Open("DejaVuSans-Bold.ttf", _files[1]);
    }
    Faces(const Faces&) = delete;

    const Character& Find(char32_t code, bool bold) {
        const auto [entry, isNew] = _characters[bold].try_emplace(code);
        if (isNew) entry->second = Look(code, bold && FT_Get_Char_Index(_bold, code) != 0 ? _bold : _regular);
        return entry->second;
    }

private:
    static FT_Face Open(const char* name, std::string& file) {
        file = Font::ReadFile(name);
        if (FT_Face face = file.empty() ? nullptr : OpenFace(file)) return face;
        Log::Error("Cannot read the font {}", (Paths::Data() / "Fonts" / name).string());
        return nullptr;
    }

    static Character Look(char32_t code, FT_Face face) {
        if (!face) return {};
        const FT_UInt index = FT_Get_Char_Index(face, code);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        return {face, index, Condensing(code) * advance / face->units_per_EM};
    }

    std::array<std::string, 2> _files;  ///< Regular and bold; the faces read from them until the library is done.
    FT_Face _regular = nullptr;
    FT_Face _bold = nullptr;
    std::array<std::unordered_map<char32_t, Character>, 2> _characters;
};

const Character& Find(char32_t code, bool bold) {
    static Faces faces;
    return faces.Find(code, bold);
}

}  // namespace

float Font::Advance(char32_t character, bool bold) {
    return Find(character, bold).advance;
}

float Font::Kerning(char32_t left, char32_t right, bool bold) {
    const Character& first = Find(left, bold);
    const Character& second = Find(right, bold);
    if (!first.face || first.face != second.face) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
    return Condensing(left) * kerning.x / first.face->units_per_EM;
}

std::string Font::ReadFile(std::string_view name) {
    // Where the game's own copy is missing or left out, the system's stands in.
    const std::filesystem::path own = Paths::Data() / "Fonts" / name;
    if (std::optional<std::string> file = Files::ReadData(own, "font", MostFontBytes)) {
        if (Scales(*file)) return std::move(*file);
        Log::Warning("The font {} is damaged; the system's copy stands in", own.string());
    }
    return ReadSystemFont(name).value_or("");
}

Glyph Font::Picture(char32_t character, bool bold, float pixelSize, float shift) {
    static Atlas atlas;
    const int size = RoundToInt(Clamp(pixelSize, 1, LargestSize) * SizesPerPixel);
    const int step = Clamp(FloorToInt(shift * ShiftsPerPixel), 0, ShiftsPerPixel - 1);
    const uint64_t key = uint64_t{character} << 32 | size << 8 | step << 1 | int{bold};
    if (const Glyph* known = atlas.Find(key)) return *known;

    const Character& found = Find(character, bold);
    if (!found.face) return {};
    constexpr int Pixel26Dot6 = 64;
    constexpr int One16Dot16 = 0x10000;
    FT_Matrix narrow{RoundToInt(Condensing(character) * One16Dot16), 0, 0, One16Dot16};
    FT_Vector offset{step * Pixel26Dot6 / ShiftsPerPixel, 0};
    FT_Set_Char_Size(found.face, 0, size * Pixel26Dot6 / SizesPerPixel, 0, 0);
    FT_Set_Transform(found.face, &narrow, &offset);
    if (FT_Load_Glyph(found.face, found.index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return {};
    return atlas.Add(key, *found.face->glyph);
}

}  // namespace mt
