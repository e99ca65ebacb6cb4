// A model's JSON is measured as it streams past, holding nothing of it, before the library builds a document of it: a
// list of ten million empty objects would cost a gigabyte there, and a few bytes here.

#include <nlohmann/json.hpp>

#include "engine/animation/gltf/document.h"

namespace mt::gltf {
namespace {

using Json = nlohmann::json;

struct List {
    std::string_view name;
    size_t most;
};

/// The lists at the top of the file, and a mesh's primitives, which are counted across all its meshes.
constexpr List Lists[] = {
    {"nodes", MostNodes},         {"meshes", MostMeshes},   {"primitives", MostPrimitives},
    {"materials", MostMaterials}, {"images", MostPictures},
};

size_t MostOf(std::string_view list) {
    const auto found = std::ranges::find(Lists, list, &List::name);
    return found == std::end(Lists) ? MostEntries : found->most;
}

/// Refuses, by stopping the parse, a text that holds too many values or a list that holds too many entries.
class Measure : public nlohmann::json_sax<Json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(false); }
    bool key(string_t& name) override {
        _key = name;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(true); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return Refuse("it is no JSON");
    }

    /// Why the text was refused.
    const char* complaint = "it is no JSON";

private:
    struct Level {
        bool isList;
        std::string name;  ///< Of a list at the top or of primitives, whose entries are counted; empty for others.
    };

    bool Refuse(const char* why) {
        complaint = why;
        return false;
    }

    bool Value() {
        if (++_values > MostJsonValues) return Refuse("it holds too many values");
        if (_levels.empty() || !_levels.back().isList || _levels.back().name.empty()) return true;
        const std::string& list = _levels.back().name;
        return ++_entries[list] <= MostOf(list) || Refuse("a list of it holds too many entries");
    }

    bool Open(bool isList) {
        if (!Value()) return false;
        const bool counted = isList && (_levels.size() == 1 || _key == "primitives");
        _levels.push_back({isList, counted ? _key : std::string{}});
        return true;
    }

    bool Close() {
        if (!_levels.empty()) _levels.pop_back();
        return true;
    }

    size_t _values = 0;
    std::string _key;
    std::vector<Level> _levels;
    std::map<std::string, size_t, std::less<>> _entries;
};

}  // namespace

void MeasureJson(std::string_view json) {
    Require(json.size() <= MostJsonBytes, "its text is too long");
    Measure measure;
    const bool measured = Json::sax_parse(json.begin(), json.end(), &measure);
    Require(measured, measure.complaint);
}

}  // namespace mt::gltf
