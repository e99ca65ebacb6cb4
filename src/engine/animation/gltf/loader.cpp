// The glTF library reads pictures and outside files through us, so that what it reads is checked as the rest is.

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/gltf/document.h"
#include "engine/animation/gltf/reader.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace mt::gltf {
namespace {

namespace fs = std::filesystem;

struct Loading {
    const Document& document;
    fs::path folder;                                 ///< Without a separator at its end.
    std::vector<std::optional<Picture>> pictures{};  ///< None for those that the library did not find.
    std::vector<std::string> missing{};
    std::string refusal{};  ///< Why the model is damaged, when the library would only have warned.
    size_t fileBytesLeft = MostFileBytes;
    size_t pictureBytesLeft = MostPictureBytes;
};

bool Refuse(std::string* error, const char* complaint) {
    if (error) *error += complaint;
    return false;
}

/// Where a name that the model gives leads, joined to its folder by the library; empty when it leads out of that
/// folder, as `..`, an absolute name or a link that leads out do. The library then tries the name as it stands, which
/// is never the model's folder and so gives nothing.
std::optional<fs::path> Beside(const std::string& joined, const Loading& loading) {
    const std::string folder = loading.folder.string() + '/';
    if (!joined.starts_with(folder)) return {};
    const fs::path name = fs::path(joined.substr(folder.size())).lexically_normal();
    return name.is_relative() && name.has_filename() && *name.begin() != ".." ? loading.folder / name : fs::path{};
}

/// Records why a name is refused, so that the whole model is; the library would only leave the file out.
bool Refused(const std::optional<fs::path>& file, Loading& loading) {
    const bool refused = file && (file->empty() || !Paths::IsWithin(loading.folder, *file));
    if (refused && loading.refusal.empty()) loading.refusal = "it names a file outside its folder";
    return refused;
}

bool ExistsBeside(const std::string& path, void* user) {
    Loading& loading = *static_cast<Loading*>(user);
    const std::optional<fs::path> file = Beside(path, loading);
    if (!file || Refused(file, loading)) return false;
    if (Files::Exists(*file)) return true;
    loading.missing.push_back(file->lexically_relative(loading.folder).string());
    return false;
}

std::string AsItStands(const std::string& path, void*) {
    return path;
}

bool ReadBeside(std::vector<unsigned char>* bytes, std::string* error, const std::string& path, void* user) {
    Loading& loading = *static_cast<Loading*>(user);
    const std::optional<fs::path> file = Beside(path, loading);
    const std::optional<std::string> read =
        file && !Refused(file, loading) ? Files::Read(*file, loading.fileBytesLeft) : std::nullopt;
    if (!read) {
        if (loading.refusal.empty()) loading.refusal = "it names a file that cannot be read, or more than it may hold";
        return Refuse(error, loading.refusal.c_str());
    }
    loading.fileBytesLeft -= read->size();
    bytes->assign(read->begin(), read->end());
    return true;
}

bool WriteNothing(std::string*, const std::string&, const std::vector<unsigned char>&, void*) {
    return false;
}

std::string NameOf(const tinygltf::Image& image, int index) {
    if (!image.uri.empty()) return image.uri;
    return image.name.empty() ? fmt::format("picture {}", index) : image.name;
}

/// Measures the picture by its header, and leaves it out when it is of a kind that is not taken, or when the model's
/// pictures would hold too much with it.
Picture Measure(std::string_view file, Loading& loading) {
    Picture picture;
    const std::optional<Int2> size = Bitmap::Measure(file, &picture.leftOut);
    if (!size) return picture;
    const size_t bytes = static_cast<size_t>(size->x) * size->y * sizeof(Pixel);
    if (bytes > loading.pictureBytesLeft) {
        picture.leftOut = fmt::format("past the picture budget: the model's pictures would hold more than {} MB",
                                      MostPictureBytes >> 20);
        return picture;
    }
    loading.pictureBytesLeft -= bytes;
    picture.size = *size;
    return picture;
}

/// The library hands over a picture's bytes as it finds them. Those of a buffer view were never measured against
/// their buffer, so they are found again here, where they are. Nothing is decoded yet.
bool ReadPicture(tinygltf::Image* image, int index, std::string* error, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
    Loading& loading = *static_cast<Loading*>(user);
    std::optional<std::string_view> file = std::string_view(reinterpret_cast<const char*>(bytes), size);
    if (image->bufferView >= 0) file = ViewBytes(loading.document, image->bufferView);
    if (!file) return Refuse(error, "a picture runs past its buffer");
    Picture picture = Measure(*file, loading);
    picture.name = NameOf(*image, index);
    if (picture.leftOut.empty() && image->bufferView >= 0) picture.view = image->bufferView;
    if (picture.leftOut.empty() && image->bufferView < 0) picture.file = *file;
    image->width = picture.size.x;
    image->height = picture.size.y;
    image->component = sizeof(Pixel);
    image->bits = 8;
    image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    loading.pictures.resize(std::max(loading.pictures.size(), static_cast<size_t>(index) + 1));
    loading.pictures[index] = std::move(picture);
    return true;
}

}  // namespace

std::vector<Picture> Load(std::string_view bytes, const fs::path& folder, Document& document) {
    Loading loading{.document = document, .folder = (fs::absolute(folder) / "").lexically_normal().parent_path()};
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(ReadPicture, &loading);
    loader.SetFsCallbacks({ExistsBeside, AsItStands, ReadBeside, WriteNothing, &loading});
    std::string error;
    std::string warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed = loader.LoadBinaryFromMemory(&document, &error, &warning, data,
                                                    static_cast<unsigned>(bytes.size()), loading.folder.string());
    Require(loading.refusal.empty(), loading.refusal.c_str());
    Require(parsed, Text::Trim(error).c_str());
    // The library leaves out a picture whose file it did not find, and goes on; it looks for them in order.
    loading.pictures.resize(document.images.size());
    Require(
        std::ranges::count(loading.pictures, false, &std::optional<Picture>::has_value) == std::ssize(loading.missing),
        "a picture is not there");
    std::vector<Picture> pictures;
    auto missing = loading.missing.begin();
    for (std::optional<Picture>& picture : loading.pictures) {
        pictures.push_back(picture ? std::move(*picture) : Picture{.name = *missing++, .leftOut = "it is missing"});
    }
    return pictures;
}

}  // namespace mt::gltf
