#include "engine/app/preferences.h"

#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <variant>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace mt {
namespace {

/// Far beyond what a player's choices fill; a larger file is damaged. The file holds one flat object.
constexpr std::size_t MostBytes = 1 << 20;
constexpr int MostNesting = 8;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::optional<Values> loaded;
Values changes;  ///< What was set here since the file was last written.

/// Empty when there is no per-user folder: the preferences then live in memory only.
std::filesystem::path FilePath() {
    const std::filesystem::path folder = Paths::User();
    return folder.empty() ? folder : folder / "preferences.json";
}

template <class Number>
bool Fits(const nlohmann::json& number) {
    return std::abs(number.get<double>()) <= std::numeric_limits<Number>::max();
}

std::optional<Values> Parse(const std::string& text) {
    if (!Text::NestsWithin(text, MostNesting)) return {};
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return {};
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_number_integer() && Fits<int>(value)) values[key] = value.get<int>();
        if (value.is_number_float() && Fits<float>(value)) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

Values ReadFile() {
    if (FilePath().empty() || !Files::Exists(FilePath())) return {};
    if (std::optional<Values> values = Parse(Files::Read(FilePath(), MostBytes).value_or("")))
        return std::move(*values);

    const std::filesystem::path aside = FilePath() += ".damaged";
    std::error_code error;
    std::filesystem::rename(FilePath(), aside, error);
    Log::Warning("The preferences are damaged; using the defaults. {}",
                 error ? error.message() : "The old file is " + aside.string());
    return {};
}

Values& Store() {
    if (!loaded) loaded = ReadFile();
    return *loaded;
}

const Value* Find(std::string_view key) {
    const auto found = Store().find(key);
    return found == Store().end() ? nullptr : &found->second;
}

template <class T>
T Get(std::string_view key, T fallback) {
    const Value* found = Find(key);
    const T* value = found ? std::get_if<T>(found) : nullptr;
    return value ? *value : fallback;
}

void Set(std::string_view key, const Value& value) {
    const auto [entry, added] = Store().try_emplace(std::string(key), value);
    if (added || entry->second != value) changes[entry->first] = value;
    entry->second = value;
}

std::string Format(const Values& values) {
    nlohmann::json document;
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void WarnOfNoFolder() {
    static bool told = false;
    if (!std::exchange(told, true))
        Log::Warning("The preferences last only this run: there is no home folder to keep them");
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    // Whoever edits the file by hand writes 0 where the game wrote 0.0; they mean the same.
    const Value* found = Find(key);
    if (const int* whole = found ? std::get_if<int>(found) : nullptr) return static_cast<float>(*whole);
    return Get(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Flush() {
    if (changes.empty()) return;
    if (FilePath().empty()) return WarnOfNoFolder();
    // A server and a game may run side by side, so ours go on top of what the file holds by now. A merge only adds.
    Values values = changes;
    values.merge(ReadFile());
    values.merge(Values(Store()));
    if (const std::string error = Files::Write(FilePath(), Format(values)); !error.empty()) {
        return Log::Warning("Cannot write the preferences: {}", error);
    }
    changes.clear();
}

void Preferences::Reload() {
    loaded.reset();
    changes.clear();
}

}  // namespace mt
