#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/graphics/texture.h"

namespace mt {

/// A tiny skinned model: one upright triangle of the material "CLOTH", 1 m wide and 2 m tall, facing +z. Its base,
/// from (0, 0, 0) to (1, 0, 0), follows the bone "Root". Its apex, at (0, 2, 0), follows the bone "Tip" at (0, 1, 0).
struct TestModel {
    /// Lasts a second, in which it turns "Tip" evenly from rest about z. Positive degrees lean the apex toward -x.
    struct Clip {
        std::string name;
        float degrees = 90;
    };

    std::vector<Clip> clips{};
    /// A picture file, which becomes the base map of "CLOTH". Its buffer view comes after those of the accessors.
    std::string picture{};
    /// May change the glTF document before it is packed. The nodes are "Root", "Tip" and "Skin", in that order.
    std::function<void(nlohmann::json&)> edit{};

    /// The bytes of a glTF binary.
    std::string Encode() const;
};

/// The bytes of a PNG file.
std::string PngFile(const Bitmap& bitmap);

/// Stands in for the data folder while it lives. It starts empty.
class TestData {
public:
    TestData();
    ~TestData();

    /// As in `Add("Zivotinje/Pas.glb", TestModel{}.Encode())`.
    void Add(std::string_view file, std::string_view bytes);
    /// Takes a file over from the real data folder.
    void Borrow(std::string_view file);

private:
    std::filesystem::path _real = Paths::Data();
    TemporaryFolder _folder;
};

}  // namespace mt
