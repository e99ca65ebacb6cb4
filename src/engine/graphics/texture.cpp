#include "engine/graphics/texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <map>

#include "engine/base/files.h"

namespace mt {
namespace {

constexpr int Channels = sizeof(Pixel);

/// Picture files run from the top row down.
Bitmap UpsideDown(Bitmap bitmap) {
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.width, &bitmap.At(0, bitmap.height - 1 - y));
    }
    return bitmap;
}

}  // namespace

Bitmap Bitmap::Filled(int width, int height, Pixel fill) {
    return {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height, fill)};
}

Bitmap Bitmap::Load(const std::filesystem::path& path) {
    int width = 0, height = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(stbi_load(path.c_str(), &width, &height, nullptr, Channels),
                                                          stbi_image_free);
    if (!bytes) return {};
    Bitmap bitmap = Filled(width, height);
    std::memcpy(static_cast<void*>(bitmap.pixels.data()), bytes.get(), bitmap.pixels.size() * Channels);
    return UpsideDown(std::move(bitmap));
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

TexturePtr LoadTexture(const std::filesystem::path& path) {
    static std::map<std::filesystem::path, std::weak_ptr<Texture>> loaded;
    if (TexturePtr texture = loaded[path].lock()) return texture;
    Bitmap bitmap = Bitmap::Load(path);
    const TexturePtr texture = bitmap.IsEmpty() ? nullptr : Share(std::move(bitmap));
    loaded[path] = texture;
    return texture;
}

}  // namespace mt
