#include "engine/graphics/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <limits>
#include <map>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace mt {
namespace {

constexpr int Channels = sizeof(Pixel);
/// Far beyond our largest picture, the sky's.
constexpr size_t MostPictureBytes = 64 << 20;

/// Picture files run from the top row down.
Bitmap UpsideDown(Bitmap bitmap) {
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

Bitmap Bitmap::Load(const std::filesystem::path& path) {
    const std::optional<std::string> file = Files::Read(path, MostPictureBytes);
    if (!file || file->size() > std::numeric_limits<int>::max()) return {};
    int width = 0, height = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(file->data());
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load_from_memory(data, static_cast<int>(file->size()), &width, &height, nullptr, Channels),
        stbi_image_free);
    if (!bytes) return {};
    Bitmap bitmap{width, height};
    bitmap.pixels.reserve(static_cast<size_t>(width) * height);
    for (ptrdiff_t y = height - 1; y >= 0; --y) {
        const Pixel* row = reinterpret_cast<const Pixel*>(bytes.get()) + y * width;
        bitmap.pixels.insert(bitmap.pixels.end(), row, row + width);
    }
    return bitmap;
}

std::string Bitmap::SavePng(const std::filesystem::path& path) const {
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
    };
    std::string file;
    if (IsEmpty() || !stbi_write_png_to_func(append, &file, width, height, Channels, UpsideDown(*this).pixels.data(),
                                             width * Channels)) {
        return "There is no picture to save";
    }
    return Files::Write(path, file);
}

const Bitmap& Texture::Pixels() const {
    if (_bitmap.IsEmpty() && !_file.empty()) {
        _bitmap = Bitmap::Load(_file);
        if (_bitmap.IsEmpty()) {
            Log::Warning("The texture {} is damaged", _file.string());
            _bitmap = Bitmap::Filled(1, 1, ToPixel(Colors::White));
        }
    }
    return _bitmap;
}

Bitmap& Texture::Edit() {
    Pixels();
    _keep = Keep::Always;
    ++_revision;
    return _bitmap;
}

void Texture::OnUploaded() {
    if (_keep == Keep::UntilUploaded) _bitmap.pixels = std::vector<Pixel>();
}

std::shared_ptr<Texture> Texture::Arriving(int width, int height, Sampling sampling) {
    const auto texture = std::make_shared<Texture>(Bitmap{width, height}, sampling, Keep::UntilUploaded);
    texture->_arrives = true;
    ArrivingTextures().push_back(texture);
    return texture;
}

std::vector<std::shared_ptr<Texture>> Texture::StillArriving() {
    std::vector<std::shared_ptr<Texture>> arriving;
    std::erase_if(ArrivingTextures(), [&](const std::weak_ptr<Texture>& weak) {
        const TexturePtr texture = weak.lock();
        if (!texture || texture->_rowsTaken == texture->Height()) return true;
        arriving.push_back(texture);
        return false;
    });
    return arriving;
}

void Texture::Arrive(const Bitmap& rows) {
    std::vector<Pixel>& to = _rowsTaken == 0 ? _bitmap.pixels : _arrivals;
    to.insert(to.end(), rows.pixels.begin(), rows.pixels.end());
    _rowsArrived += rows.height;
}

Bitmap Texture::TakeArrivals() {
    Bitmap rows{Width(), 0, std::exchange(_rowsTaken == 0 ? _bitmap.pixels : _arrivals, {})};
    rows.height = Width() == 0 ? 0 : static_cast<int>(rows.pixels.size()) / Width();
    _rowsTaken += rows.height;
    return rows;
}

TexturePtr LoadTexture(const std::filesystem::path& path) {
    static std::map<std::filesystem::path, std::weak_ptr<Texture>> loaded;
    TexturePtr texture = loaded[path].lock();
    if (int width = 0, height = 0; !texture && stbi_info(path.c_str(), &width, &height, nullptr)) {
        loaded[path] = texture = std::make_shared<Texture>(path, width, height);
    }
    return texture;
}

}  // namespace mt
