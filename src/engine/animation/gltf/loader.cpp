// The glTF library reads pictures and outside files through us, so that what it reads is checked as the rest is.

#include <algorithm>

#include "engine/animation/gltf/document.h"
#include "engine/animation/gltf/reader.h"
#include "engine/base/files.h"

namespace mt::gltf {
namespace {

namespace fs = std::filesystem;

struct Loading {
    const Document& document;
    fs::path folder;  ///< Without a separator at its end.
    std::vector<Bitmap> pictures{};
};

bool Refuse(std::string* error, const char* complaint) {
    if (error) *error += complaint;
    return false;
}

/// A model names files as its folder and a file name joined; none of its names may lead out of that folder.
bool IsBeside(const std::string& path, const Loading& loading) {
    const fs::path file = fs::path(path).lexically_normal();
    return file.has_filename() && file.parent_path() == loading.folder;
}

bool ExistsBeside(const std::string& path, void* loading) {
    return IsBeside(path, *static_cast<Loading*>(loading)) && Files::Exists(path);
}

std::string AsItStands(const std::string& path, void*) {
    return path;
}

bool ReadBeside(std::vector<unsigned char>* bytes, std::string* error, const std::string& path, void* loading) {
    const std::optional<std::string> file =
        IsBeside(path, *static_cast<Loading*>(loading)) ? Files::Read(path, MostFileBytes) : std::nullopt;
    if (!file) return Refuse(error, "it names no file that can be read beside it");
    bytes->assign(file->begin(), file->end());
    return true;
}

bool WriteNothing(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

/// The library hands over a picture's bytes as it finds them. Those of a buffer view were never measured against
/// their buffer, so they are found again here, where they are.
bool ReadPicture(tinygltf::Image* image, int index, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
    Loading& loading = *static_cast<Loading*>(user);
    std::optional<std::string_view> file = std::string_view(reinterpret_cast<const char*>(bytes), size);
    if (image->bufferView >= 0) file = ViewBytes(loading.document, image->bufferView);
    if (!file) return Refuse(error, "a picture runs past its buffer");
    Bitmap picture = Bitmap::Decode(*file);
    if (picture.IsEmpty()) return Refuse(error, "a picture is damaged or too large");
    image->width = picture.width;
    image->height = picture.height;
    image->component = sizeof(Pixel);
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    loading.pictures.resize(std::max(loading.pictures.size(), static_cast<size_t>(index) + 1));
    loading.pictures[index] = std::move(picture);
    return true;
}

}  // namespace

std::vector<Bitmap> Load(std::string_view bytes, const fs::path& folder, Document& document) {
    Loading loading{.document = document, .folder = (folder / "").lexically_normal().parent_path()};
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(ReadPicture, &loading);
    loader.SetFsCallbacks({ExistsBeside, AsItStands, ReadBeside, WriteNothing, &loading});
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed = loader.LoadBinaryFromMemory(&document, &error, &warning, data,
                                                    static_cast<unsigned>(bytes.size()), folder.string());
    Require(parsed, error.c_str());
    // The library leaves out a picture whose file it did not find.
    Require(
        loading.pictures.size() == document.images.size() && std::ranges::none_of(loading.pictures, &Bitmap::IsEmpty),
        "a picture is not there");
    return std::move(loading.pictures);
}

}  // namespace mt::gltf
