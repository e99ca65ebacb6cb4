/*
 * Turns a saved record into the text of a slot file and back. Writing makes JSON of the record,
 * takes its checksum and stores both as strings in an envelope that becomes JSON in turn. Reading
 * undoes this from the outside in, and checks each layer before it opens the next. `ForEachField`
 * lists the fields of each record, and the templates `Write` and `Read` recurse through those
 * lists, so both directions share one set of names. Failures inside are exceptions, which `Decode`
 * turns into a refusal.
 */
#include "game/core/state/save_data.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/base/text.h"

namespace mt {
namespace {

/// Written in the order of the fields. Read into a tree: the ordered kind finds a member by walking them all, so a
/// file of many members would take the square of its length to read.
using Json = nlohmann::ordered_json;
using ReadJson = nlohmann::json;

// These four are shown to the player. The English reasons passed to `Require` are not: `Decode`
// drops them.
constexpr const char* Damaged = "Datoteka je oštećena.";
constexpr const char* WrongChecksum = "Provjera podataka nije uspjela (oštećena datoteka).";
constexpr const char* TooNew = "Pozicija je iz novije verzije igre.";
constexpr const char* NoRecord = "Podaci nisu ispravni.";

/// Far beyond our own three levels. Copying and comparing JSON recurses, so a file must not choose the depth.
constexpr int MaxNesting = 32;

struct SaveWrapper {
    int version = 0;
    std::string timestamp{};
    std::int64_t unix = 0;
    std::string checksum{};
    std::string data{};
};

// Each record lists its fields once, in file order, for the reader and the writer alike.

template <typename T, typename Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

template <typename Entry>
requires Is<Entry, KV> || Is<Entry, KS>
void ForEachField(Entry& entry, auto visit) {
    visit("k", entry.k);
    visit("v", entry.v);
}

void ForEachField(Is<SaveWrapper> auto& envelope, auto visit) {
    visit("version", envelope.version);
    visit("timestamp", envelope.timestamp);
    visit("unix", envelope.unix);
    visit("checksum", envelope.checksum);
    visit("data", envelope.data);
}

void ForEachField(Is<SaveData> auto& data, auto visit) {
    visit("version", data.version);
    visit("inventory", data.inventory);
    visit("quests", data.quests);
    visit("flags", data.flags);
    visit("decisions", data.decisions);
    visit("skills", data.skills);
    visit("discovered", data.discovered);
    visit("xp", data.xp);
    visit("level", data.level);
    visit("skillPoints", data.skillPoints);
    visit("chapter", data.chapter);
    visit("money", data.money);
    visit("health", data.health);
    visit("playTime", data.playTime);
    visit("hasPos", data.hasPos);
    visit("px", data.px);
    visit("py", data.py);
    visit("pz", data.pz);
    visit("yaw", data.yaw);
}

// A type with a `ForEachField` must be named here as well, or `Write` and `Read` take it for a
// plain value.
template <typename T>
concept Record = Is<T, KV> || Is<T, KS> || Is<T, SaveWrapper> || Is<T, SaveData>;

// A string has a `value_type` too, but it is not a vector of it, so it counts as a plain value and
// not as a list of characters.
template <typename T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

void Require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

template <typename T>
Json Write(const T& value) {
    Json json;
    if constexpr (Record<T>) {
        ForEachField(value, [&](const char* name, const auto& field) { json[name] = Write(field); });
    } else if constexpr (List<T>) {
        // An empty list must come out as `[]`. Left unset, the value would be null, which `Read`
        // refuses as "not a list".
        json = Json::array();
        for (const auto& element : value) json.push_back(Write(element));
    } else {
        // JSON has no such numbers, and the library would write null in their place, which could
        // not be read back as a real.
        if constexpr (std::floating_point<T>) Require(std::isfinite(value), "a real is not finite");
        json = value;
    }
    return json;
}

// The library converts integers without a range check, so 4294967297 would arrive in an `int` as
// 1. The parser keeps non-negative integers as unsigned, hence the two ways of asking. A number
// written as 1.0 is refused.
template <std::integral T>
T ReadInteger(const ReadJson& json) {
    Require(json.is_number_integer(), "not an integer");
    const bool fits = json.is_number_unsigned() ? std::in_range<T>(json.get<std::uint64_t>())
                                                : std::in_range<T>(json.get<std::int64_t>());
    Require(fits, "an integer is out of range");
    return json.get<T>();
}

// A whole number is accepted as well. The size is tested as a double because 1e39, say, fits one
// but not a float.
float ReadReal(const ReadJson& json) {
    Require(std::abs(json.get<double>()) <= std::numeric_limits<float>::max(), "a real is out of range");
    return json.get<float>();
}

// Fields that are absent leave `value` as it was and unknown ones are ignored, but a field of the
// wrong type throws and so fails the whole file. Lists are appended to, so `value` must start out
// fresh.
template <typename T>
void Read(const ReadJson& json, T& value) {
    if constexpr (Record<T>) {
        Require(json.is_object(), "not a record");
        ForEachField(value, [&](const char* name, auto& field) {
            if (json.contains(name)) Read(json[name], field);
        });
    } else if constexpr (List<T>) {
        Require(json.is_array(), "not a list");
        for (const ReadJson& element : json) Read(element, value.emplace_back());
    } else if constexpr (std::signed_integral<T>) {
        value = ReadInteger<T>(json);
    } else if constexpr (std::floating_point<T>) {
        value = ReadReal(json);
    } else {
        // Texts and also `bool`, which is not a signed integral type. The library throws when the
        // JSON holds another type.
        json.get_to(value);
    }
}

ReadJson Parse(std::string_view text) {
    Require(Text::NestsWithin(text, MaxNesting), "nested too deeply");
    return ReadJson::parse(text);
}

SlotInfo Refused(const char* error) {
    return {.exists = true, .error = error};
}

SlotInfo DecodeOrThrow(std::string_view file) {
    if (file.size() > SaveFormat::MostBytes) return Refused(Damaged);
    SaveWrapper envelope;
    Read(Parse(file), envelope);
    // A missing `data` field ends up here too, since it leaves the default empty text.
    if (envelope.data.empty()) return Refused(Damaged);
    if (Text::Md5(envelope.data) != envelope.checksum) return Refused(WrongChecksum);
    if (envelope.version > SaveFormat::Version) return Refused(TooNew);

    const ReadJson record = Parse(envelope.data);
    // The text `null` parses without error. Caught here, it gets its own message instead of the
    // general one for damage.
    if (record.is_null()) return Refused(NoRecord);
    SaveData data;
    Read(record, data);
    return {.exists = true, .ok = true, .timestamp = envelope.timestamp, .unix = envelope.unix, .data = data};
}

}  // namespace

// The checksum is taken of the inner text before the envelope escapes its quotes, which is the
// same text that `Decode` gets back from parsing the envelope.
std::string SaveFormat::Encode(const SaveData& data, std::string_view timestamp, std::int64_t unix) {
    const std::string text = Write(data).dump();
    const SaveWrapper envelope{.version = Version,
                               .timestamp = std::string(timestamp),
                               .unix = unix,
                               .checksum = Text::Md5(text),
                               .data = text};
    return Write(envelope).dump();
}

std::string SaveFormat::ShownTimestamp(std::string_view timestamp) {
    return Text::Cut(timestamp, TimestampCharacters);
}

SlotInfo SaveFormat::Decode(std::string_view file) {
    try {
        return DecodeOrThrow(file);
    } catch (const std::exception&) {
        return Refused(Damaged);
    }
}

}  // namespace mt
