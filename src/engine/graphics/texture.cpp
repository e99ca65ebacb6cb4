/*
 * Decodes picture files within a fixed memory budget and decides how long a texture's pixels stay
 * in memory. A file's header gives its size, a share of the budget is taken for that size, and
 * only then are pixels allocated and decoded; the share travels with the bitmap and its copies. A
 * texture made from a file starts with its size alone and reads the pixels when they are first
 * asked for. Pictures that arrive in bands are listed until the renderer has taken their last row.
 */
#include "engine/graphics/texture.h"

#include <stb_image_write.h>

#include <atomic>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/graphics/picture_files.h"

namespace mt {
namespace {

using PictureSize = PictureFiles::Size;

constexpr int Channels = sizeof(Pixel);
/// Far beyond our largest picture, the sky's.
constexpr size_t MostPictureBytes = 64 << 20;
/// Where a picture file's header is looked for first.
constexpr size_t HeadBytes = 64 << 10;

/// Decoding a larger one would take far more memory than its file.
bool IsTakenWhole(PictureSize size) {
    return size.width > 0 && size.height > 0 && size.width <= Bitmap::MostSide && size.height <= Bitmap::MostSide;
}

std::optional<PictureSize> ReadSize(const std::filesystem::path& path) {
    size_t fileBytes = 0;
    const std::optional<std::string> head = Files::ReadPart(path, 0, HeadBytes, &fileBytes);
    if (!head) return {};
    std::optional<PictureSize> size = PictureFiles::HeaderSize(*head);
    // A photo's notes may come before its header.
    if (!size && head->size() < fileBytes) {
        // Only a file longer than the part already read is worth reading again, this time whole.
        size = PictureFiles::HeaderSize(Files::Read(path, MostPictureBytes).value_or(""));
    }
    if (!size || !IsTakenWhole(*size)) return {};
    return size;
}

/// Any thread may decode a picture.
std::atomic<size_t> decodedBytes = 0;
std::atomic<size_t> modelBytes = 0;

/// Adds `bytes` to `held` unless that would take it past `most`.
bool TakeFrom(std::atomic<size_t>& held, size_t bytes, size_t most) {
    // A failed exchange puts the current value into `before`, so the limit is checked again.
    // Checking first and adding separately would let two threads both pass and overrun it
    // together.
    size_t before = held;
    do {
        if (before + bytes > most) return false;
    } while (!held.compare_exchange_weak(before, before + bytes));
    return true;
}

// Gives back, when it is destroyed, bytes that `TakeShare` has already counted; the constructor
// adds nothing. A copy would give the same bytes back twice, so copying is ruled out.
struct DecodedShare {
    DecodedShare(size_t bytes, Bitmap::Owner owner) : bytes(bytes), owner(owner) {}
    DecodedShare(const DecodedShare&) = delete;
    ~DecodedShare() {
        decodedBytes -= bytes;
        if (owner == Bitmap::Owner::Model) modelBytes -= bytes;
    }

    size_t bytes;
    Bitmap::Owner owner;
};

// Returns an empty bitmap so that a caller can report and return in one step; `refusal` may be
// null.
Bitmap Refuse(std::string* refusal, std::string_view why) {
    if (refusal) *refusal = why;
    return {};
}

/// Picture files run from the top row down.
Bitmap UpsideDown(Bitmap bitmap) {
    // Rows are swapped in pairs up to the middle: of 5 rows, 0 and 4 then 1 and 3 change places,
    // and row 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
    return bitmap;
}

/// Main thread only, as are all textures' pixels.
std::vector<std::weak_ptr<Texture>>& ArrivingTextures() {
    static std::vector<std::weak_ptr<Texture>> arriving;
    return arriving;
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Pixel fill) {
    return {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height, fill)};
}

std::optional<Int2> Bitmap::Measure(std::string_view file, std::string* refusal) {
    const std::optional<PictureSize> size = PictureFiles::HeaderSize(file);
    if (!size) {
        Refuse(refusal, "it is no PNG or JPEG picture");
        return {};
    }
    if (!IsTakenWhole(*size)) {
        Refuse(refusal, fmt::format("it is {} x {}, larger than {} a side", size->width, size->height, MostSide));
        return {};
    }
    return Int2(size->width, size->height);
}

Bitmap::Share Bitmap::TakeShare(Int2 size, Owner owner, std::string* refusal) {
    const size_t bytes = static_cast<size_t>(size.x) * size.y * sizeof(Pixel);
    // A model's picture counts against both limits. With 126 MB held by models, one of 1024 x
    // 1024, which needs 4 MB, is refused here even if the total has room.
    if (owner == Owner::Model && !TakeFrom(modelBytes, bytes, MostModelBytes)) {
        Refuse(refusal, fmt::format("past the picture budget: the models' pictures would hold more than {} MB",
                                    MostModelBytes >> 20));
        return nullptr;
    }
    if (!TakeFrom(decodedBytes, bytes, MostDecodedBytes)) {
        // The models' part was already taken above and must be returned, or it would stay counted
        // for good.
        if (owner == Owner::Model) modelBytes -= bytes;
        Refuse(refusal,
               fmt::format("past the picture budget: the pictures would hold more than {} MB", MostDecodedBytes >> 20));
        return nullptr;
    }
    return std::make_shared<const DecodedShare>(bytes, owner);
}

Bitmap Bitmap::Decode(std::string_view file, std::string* refusal) {
    const std::optional<Int2> size = Measure(file, refusal);
    if (!size) return {};
    Share share = TakeShare(*size, Owner::Game, refusal);
    return share ? Decode(file, std::move(share), refusal) : Bitmap{};
}

// The share has to be one taken for this file's size, as the two are not compared here. When
// decoding fails the bitmap lets go of it.
Bitmap Bitmap::Decode(std::string_view file, Share share, std::string* refusal) {
    const std::optional<PictureSize> size = PictureFiles::HeaderSize(file);
    if (!size || !IsTakenWhole(*size)) return Refuse(refusal, "it is no PNG or JPEG picture of a size that is taken");
    Bitmap bitmap{size->width, size->height, {}, std::move(share)};
    bitmap.pixels.resize(static_cast<size_t>(size->width) * size->height);
    const std::string damage = PictureFiles::Decode(file, *size, bitmap.pixels.data());
    if (!damage.empty()) return Refuse(refusal, fmt::format("it cannot be decoded: {}", damage));
    return bitmap;
}

Bitmap Bitmap::Load(const std::filesystem::path& path, std::string* refusal) {
    const std::optional<std::string> file = Files::Read(path, MostPictureBytes);
    return file ? Decode(*file, refusal) : Refuse(refusal, "it cannot be read");
}

std::string Bitmap::SavePng(const std::filesystem::path& path) const {
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    };
    std::string file;
    // The flipped copy is a temporary that lives until the whole condition has been evaluated, so
    // its data outlasts the call.
    if (IsEmpty() || !stbi_write_png_to_func(append, &file, width, height, Channels, UpsideDown(*this).pixels.data(),
                                             width * Channels)) {
        return "There is no picture to save";
    }
    return Files::Write(path, file);
}

const Bitmap& Texture::Pixels() const {
    // True at the first use of a file's texture and again after an upload has dropped the pixels.
    // A texture without a file has nothing to read again and stays empty.
    if (_bitmap.IsEmpty() && !_file.empty()) {
        std::string refusal;
        _bitmap.decodedShare = nullptr;  // the picture read again takes the place of the one the renderer holds
        _bitmap = Bitmap::Load(_file, &refusal);
        if (_bitmap.IsEmpty()) {
            Log::Warning("The texture {} is left out: {}", _file.string(), refusal);
            _bitmap = Bitmap::Filled(1, 1, ToPixel(Colors::White));
        }
    }
    return _bitmap;
}

Bitmap& Texture::Edit() {
    // The pixels are brought back first, since the caller may change only some of them. They must
    // then be kept, because reading the file again would lose the edit.
    Pixels();
    _keep = Keep::Always;
    ++_revision;
    return _bitmap;
}

void Texture::OnUploaded() {
    // Assigning a new vector frees the memory, which `clear` would not. The size and the budget
    // share remain.
    if (_keep == Keep::UntilUploaded) _bitmap.pixels = std::vector<Pixel>();
}

std::shared_ptr<Texture> Texture::Arriving(int width, int height, Sampling sampling) {
    const auto texture = std::make_shared<Texture>(Bitmap{width, height}, sampling, Keep::UntilUploaded);
    texture->_arrives = true;
    // The list holds weak pointers, so it does not keep an abandoned picture alive.
    ArrivingTextures().push_back(texture);
    return texture;
}

std::vector<std::shared_ptr<Texture>> Texture::StillArriving() {
    std::vector<std::shared_ptr<Texture>> arriving;
    // One pass both collects the pictures still arriving and drops those that are gone or fully
    // taken.
    std::erase_if(ArrivingTextures(), [&](const std::weak_ptr<Texture>& weak) {
        const TexturePtr texture = weak.lock();
        if (!texture || texture->_rowsTaken == texture->Height()) return true;
        arriving.push_back(texture);
        return false;
    });
    return arriving;
}

void Texture::Arrive(const Bitmap& rows) {
    // Bands are appended, so they must come in order and at full width. `TakeArrivals` picks its
    // buffer by the same test, and the two must agree.
    std::vector<Pixel>& to = _rowsTaken == 0 ? _bitmap.pixels : _arrivals;
    to.insert(to.end(), rows.pixels.begin(), rows.pixels.end());
    _rowsArrived += rows.height;
}

Bitmap Texture::TakeArrivals() {
    Bitmap rows{Width(), 0, std::exchange(_rowsTaken == 0 ? _bitmap.pixels : _arrivals, {})};
    // The height follows from the pixel count: 2560 pixels at a width of 256 are 10 rows. A width
    // of zero must not reach the division.
    rows.height = Width() == 0 ? 0 : static_cast<int>(rows.pixels.size()) / Width();
    _rowsTaken += rows.height;
    return rows;
}

TexturePtr LoadTexture(const std::filesystem::path& path) {
    static std::map<std::filesystem::path, std::weak_ptr<Texture>> loaded;
    // Paths are compared as written, so two spellings of one file give two textures. A file that
    // failed leaves a null entry and is tried again at the next call.
    TexturePtr texture = loaded[path].lock();
    if (texture) return texture;
    if (const std::optional<PictureSize> size = ReadSize(path)) {
        loaded[path] = texture = std::make_shared<Texture>(path, size->width, size->height);
    }
    return texture;
}

}  // namespace mt
