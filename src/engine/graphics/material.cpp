/*
 * Turns the JSON file of a resource into a shared material. The text is read within a size limit,
 * parsed within a nesting limit and then taken apart key by key, where an absent key keeps the
 * default of a plain `Material`. The helpers report damage by throwing, and `ReadMaterial` catches
 * it and answers with a warning and null. `LoadMaterial` stands in front with a map by path, so
 * asking again does not read the file again.
 */
#include "engine/graphics/material.h"

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace mt {

// A word that is not listed reads as the first pair, so an unknown shading becomes lit and does
// not count as damage.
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

// The nesting is checked on the raw text, before the parser builds anything from it.
Json ParseBounded(std::string_view text) {
    if (!Text::NestsWithin(text, MostNesting)) throw std::runtime_error("it is nested too deeply");
    return Json::parse(text);
}

/// What each number of a material may be. Colours are not bounded by 1: a base colour above it brightens its map, and
/// an emission above it blooms.
struct Range {
    double least;
    double most;
};
constexpr Range Unit{0, 1};
constexpr Range ColorGain{0, 4};
constexpr Range Emission{0, 16};
constexpr Range Tiling{1.0 / 64, 64};

float InRange(const Json& number, std::string_view key, Range range) {
    const double value = number.get<double>();
    // Put as a negation so that a NaN, for which both comparisons are false, is refused as well.
    // The check is on the double, before it is narrowed.
    if (!(value >= range.least && value <= range.most)) {
        throw std::runtime_error(fmt::format("its {} is {}, outside {} to {}", key, value, range.least, range.most));
    }
    return static_cast<float>(value);
}

float ReadNumber(const Json& json, const char* key, float absent, Range range = Unit) {
    return json.contains(key) ? InRange(json[key], key, range) : absent;
}

Color ReadColor(const Json& json, const char* key, Color absent, Range gain) {
    if (!json.contains(key)) return absent;
    const Json& channels = json[key];
    // `at` throws when a channel is missing or the value is no array, so a colour of two numbers
    // is damage. The fourth is optional and, being alpha, stays within 0 to 1 whatever the gain:
    // [2, 2, 2] is an opaque colour of double brightness where `ColorGain` applies.
    return {InRange(channels.at(0), key, gain), InRange(channels.at(1), key, gain), InRange(channels.at(2), key, gain),
            channels.size() > 3 ? InRange(channels[3], key, Unit) : 1};
}

Vec2 ReadTiling(const Json& json, Vec2 absent) {
    if (!json.contains("tiling")) return absent;
    const Json& tiling = json["tiling"];
    return {InRange(tiling.at(0), "tiling", Tiling), InRange(tiling.at(1), "tiling", Tiling)};
}

/// A map lies beside its material or below it, and never outside the game's own folder, even by a link.
TexturePtr ReadMap(const Json& json, const char* key, const std::filesystem::path& folder) {
    if (!json.contains(key)) return nullptr;
    // Joining an absolute path would replace the folder altogether, so the check below has to look
    // at the joined path and not at the key's text.
    const std::filesystem::path path = folder / json[key].get<std::string>();
    if (!Paths::IsWithin(Paths::Data(), path)) {
        throw std::runtime_error(fmt::format("its {} lies outside the game's folder", key));
    }
    TexturePtr texture = LoadTexture(path);
    // A picture that cannot be read costs only the map: the material still loads without it,
    // whereas a path outside the folder throws and loses the whole material.
    if (!texture) Log::Warning("Cannot read the texture {}", path.string());
    return texture;
}

Material FromJson(const Json& json, const std::filesystem::path& path) {
    const Material plain;
    if (!json.is_object()) throw std::runtime_error("it holds no object");
    return {
        .name = path.stem().string(),
        .shading = json.value("shading", plain.shading),
        .blend = json.value("blend", plain.blend),
        .baseColor = ReadColor(json, "baseColor", plain.baseColor, ColorGain),
        .baseMap = ReadMap(json, "baseMap", path.parent_path()),
        .normalMap = ReadMap(json, "normalMap", path.parent_path()),
        .smoothness = ReadNumber(json, "smoothness", plain.smoothness),
        .metallic = ReadNumber(json, "metallic", plain.metallic),
        .emission = ReadColor(json, "emission", plain.emission, Emission),
        .tiling = ReadTiling(json, plain.tiling),
        .twoSided = json.value("twoSided", plain.twoSided),
        .vertexColors = json.value("vertexColors", plain.vertexColors),
        .variation = ReadNumber(json, "variation", plain.variation),
    };
}

std::filesystem::path MaterialFile(std::string_view resource) {
    return Paths::Data() / fmt::format("{}.json", resource);
}

MaterialPtr ReadFile(const std::filesystem::path& path) {
    const std::optional<std::string> text = Files::ReadData(path, "material", MostBytes);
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
    // The entry goes in before the file is read, and a null result stays in it. A missing or
    // damaged file is therefore not tried again, and its warning is not repeated, for as long as
    // the program runs.
    const auto [entry, isNew] = loaded.try_emplace(MaterialFile(resource));
    if (isNew) entry->second = ReadFile(entry->first);
    return entry->second;
}

bool HasMaterialFile(std::string_view resource) {
    return Files::Exists(MaterialFile(resource));
}

}  // namespace mt
