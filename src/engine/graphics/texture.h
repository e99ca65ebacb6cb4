#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace mt {

/// A picture in memory, with sRGB colours and straight alpha. Row 0 is the bottom one, at v = 0.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels{};
    /// Held by a picture decoded from a file and by every copy of it, whether its pixels are still here or only the
    /// renderer's copy is: its share of `MostDecodedBytes`, given back when the last of them goes.
    std::shared_ptr<const void> decodedShare{};

    /// Wider or taller than any picture of ours; a picture file that says it is larger is damaged.
    static constexpr int MostSide = 4096;
    /// What all the pictures decoded from files may hold together, four times what the game's own pictures hold.
    static constexpr size_t MostDecodedBytes = size_t{256} << 20;
    /// What the pictures that models carry may hold of that, so that the game's own always find room, however many
    /// large pictures a player's models bring.
    static constexpr size_t MostModelBytes = MostDecodedBytes / 2;

    /// Whose pictures a share of `MostDecodedBytes` is taken for.
    enum class Owner { Game, Model };
    using Share = std::shared_ptr<const void>;

    static Bitmap Filled(int width, int height, Pixel fill = {});
    /// The size that the header of a PNG or JPEG file gives; none, with what is wrong in `refusal`, for any other file
    /// or for a picture larger than `MostSide`. Nothing is decoded.
    static std::optional<Int2> Measure(std::string_view file, std::string* refusal = nullptr);
    /// A share of `MostDecodedBytes` for a picture of that size; null, with the reason in `refusal`, when the pictures
    /// already hold too much to take it. It is given back when the last bitmap that holds it goes.
    static Share TakeShare(Int2 size, Owner owner, std::string* refusal = nullptr);
    /// Empty when the bytes are no PNG or JPEG picture, are damaged, or are those of a picture larger than `MostSide`
    /// or one that would take the pictures past `MostDecodedBytes`, both of which its header tells before anything is
    /// decoded. What is wrong goes to `refusal` when one is given. The file's bottom row becomes row 0.
    static Bitmap Decode(std::string_view file, std::string* refusal = nullptr);
    /// As `Decode` does, with the share that `TakeShare` gave for the size that `Measure` gave.
    static Bitmap Decode(std::string_view file, Share share, std::string* refusal = nullptr);
    /// Empty when the file is missing or as `Decode` is.
    static Bitmap Load(const std::filesystem::path& path, std::string* refusal = nullptr);
    /// Returns what went wrong, or an empty text.
    [[nodiscard]] std::string SavePng(const std::filesystem::path& path) const;

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    Pixel At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

/// How a texture is read between and beyond its pixels.
struct Sampling {
    bool repeats = true;  ///< Otherwise it is clamped at its edges.
    bool mipMaps = true;
};

/// For icons, glyphs and other pictures that are shown whole and near their own size.
inline constexpr Sampling SpriteSampling{.repeats = false, .mipMaps = false};

/// A bitmap that can be drawn with. The renderer uploads it when it first draws it, and again after each `Edit`.
class Texture {
public:
    /// Whether the pixels stay in memory once the renderer has its copy.
    enum class Keep { Always, UntilUploaded };

    explicit Texture(Bitmap bitmap, Sampling sampling = {}, Keep keep = Keep::Always)
        : _bitmap(std::move(bitmap)), _sampling(sampling), _keep(keep) {}
    /// The file is read whenever its pixels are asked for and are not in memory, which without graphics is never.
    Texture(std::filesystem::path file, int width, int height)
        : _bitmap{width, height}, _keep(Keep::UntilUploaded), _file(std::move(file)) {}

    /// A picture that is made a band of rows at a time, from row 0 up, and is only ever drawn. The renderer takes
    /// each band before the next frame and lets its pixels go, so the whole picture is never in memory at once; it
    /// draws the picture clear until it is whole. Without a renderer the bands gather in `Pixels`.
    static std::shared_ptr<Texture> Arriving(int width, int height, Sampling sampling);
    /// Those made by `Arriving` that are not yet whole and taken, and still in use.
    static std::vector<std::shared_ptr<Texture>> StillArriving();

    int Width() const { return _bitmap.width; }
    int Height() const { return _bitmap.height; }
    const Bitmap& Pixels() const;
    Sampling HowSampled() const { return _sampling; }

    /// The bitmap, to be changed or replaced before the next frame is drawn. From then on it is always kept.
    Bitmap& Edit();
    int Revision() const { return _revision; }

    /// The renderer says so when it has its copy.
    void OnUploaded();

    /// The next rows of a picture made by `Arriving`, as wide as the picture.
    void Arrive(const Bitmap& rows);
    bool Arrives() const { return _arrives; }
    int RowsArrived() const { return _rowsArrived; }
    /// For the renderer: the rows that have arrived since it last took them, which start at `RowsTaken`.
    Bitmap TakeArrivals();
    int RowsTaken() const { return _rowsTaken; }

private:
    mutable Bitmap _bitmap;
    Sampling _sampling;
    Keep _keep;
    std::filesystem::path _file;
    int _revision = 0;
    bool _arrives = false;  ///< It was made by `Arriving`.
    int _rowsArrived = 0;
    int _rowsTaken = 0;
    std::vector<Pixel> _arrivals;  ///< Once the renderer has begun to take them.
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr Share(Bitmap bitmap, Sampling sampling = {}) {
    return std::make_shared<Texture>(std::move(bitmap), sampling);
}

/// For a large picture that is only ever drawn: its pixels are not kept twice.
inline TexturePtr ShareForDrawing(Bitmap bitmap, Sampling sampling = {}) {
    return std::make_shared<Texture>(std::move(bitmap), sampling, Texture::Keep::UntilUploaded);
}

/// The texture of a picture file, shared with whoever still holds it; null when the file is missing, cannot be read
/// as `Files::Read` reads, or has no header that `Bitmap::Decode` takes. Only its header is read here; a picture that
/// `Bitmap::Decode` refuses later becomes one white pixel, with a warning.
TexturePtr LoadTexture(const std::filesystem::path& path);

}  // namespace mt
