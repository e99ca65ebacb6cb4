#include "engine/graphics/material.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace mt {

NLOHMANN_JSON_SERIALIZE_ENUM(Shading, {{Shading::Lit, "lit"}, {Shading::Unlit, "unlit"}, {Shading::Sky, "sky"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Blend, {{Blend::Opaque, "opaque"},
                                     {Blend::Cutout, "cutout"},
                                     {Blend::Alpha, "alpha"},
                                     {Blend::Additive, "additive"}})

namespace {

using Json = nlohmann::json;

/// Far beyond the few levels of a material file, and of the file itself.
constexpr int MostNesting = 32;
constexpr size_t MostBytes = 1 << 20;

Json ParseBounded(std::string_view text) {
    if (!Text::NestsWithin(text, MostNesting)) throw std::runtime_error("it is nested too deeply");
    return Json::parse(text);
}

Color ReadColor(const Json& json, const char* key, Color absent) {
    if (!json.contains(key)) return absent;
    const Json& channels = json[key];
    return {channels.at(0), channels.at(1), channels.at(2), channels.size() > 3 ? channels[3].get<float>() : 1};
}

TexturePtr ReadMap(const Json& json, const char* key, const std::filesystem::path& folder) {
    if (!json.contains(key)) return nullptr;
    const std::filesystem::path path = folder / json[key].get<std::string>();
    TexturePtr texture = LoadTexture(path);
    if (!texture) Log::Warning("Cannot read the texture {}", path.string());
    return texture;
}

Material FromJson(const Json& json, const std::filesystem::path& path) {
    const Material plain;
    const auto tiling = json.value("tiling", std::array{plain.tiling.x, plain.tiling.y});
    return {
        .name = path.stem().string(),
        .shading = json.value("shading", plain.shading),
        .blend = json.value("blend", plain.blend),
        .baseColor = ReadColor(json, "baseColor", plain.baseColor),
        .baseMap = ReadMap(json, "baseMap", path.parent_path()),
        .normalMap = ReadMap(json, "normalMap", path.parent_path()),
        .smoothness = json.value("smoothness", plain.smoothness),
        .metallic = json.value("metallic", plain.metallic),
        .emission = ReadColor(json, "emission", plain.emission),
        .tiling = {tiling[0], tiling[1]},
        .twoSided = json.value("twoSided", plain.twoSided),
        .vertexColors = json.value("vertexColors", plain.vertexColors),
        .variation = json.value("variation", plain.variation),
    };
}

MaterialPtr ReadFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = Files::Read(path, MostBytes);
    return text ? ReadMaterial(*text, path) : nullptr;
}

}  // namespace

MaterialPtr ReadMaterial(std::string_view text, const std::filesystem::path& path) {
    try {
        return Share(FromJson(ParseBounded(text), path));
    } catch (const std::exception& error) {
        Log::Warning("The material {} is damaged: {}", path.string(), error.what());
        return nullptr;
    }
}

MaterialPtr LoadMaterial(std::string_view resource) {
    static std::map<std::filesystem::path, MaterialPtr> loaded;
    const auto [entry, isNew] = loaded.try_emplace(Paths::Data() / fmt::format("{}.json", resource));
    if (isNew) entry->second = ReadFile(entry->first);
    return entry->second;
}

}  // namespace mt
