#pragma once

// A slot file is a JSON envelope (version, time stamps, checksum) around a second JSON text, the saved record.
// The checksum covers that inner text alone. It tells damage from health; it is not meant to stop a player from
// editing their own save, so every value is treated as untrusted when it is applied.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mt {

/// An inventory entry: item id and count.
struct KV {
    std::string k;
    int v = 0;

    bool operator==(const KV&) const = default;
};

/// A quest with the name of its state, or a decision with its value.
struct KS {
    std::string k;
    std::string v;

    bool operator==(const KS&) const = default;
};

/// The saved record. Field names and order are the file format; a field missing from a file keeps its default.
struct SaveData {
    int version = 1;
    std::vector<KV> inventory{};
    std::vector<KS> quests{};
    std::vector<std::string> flags{};
    std::vector<KS> decisions{};
    std::vector<std::string> skills{};
    std::vector<std::string> discovered{};
    int xp = 0;
    int level = 1;
    int skillPoints = 0;
    int chapter = 1;
    int money = 100;
    float health = 100;
    float playTime = 0;
    bool hasPos = false;
    float px = 0;
    float py = 0;
    float pz = 0;
    float yaw = 0;

    bool operator==(const SaveData&) const = default;
};

/// What reading a slot found.
struct SlotInfo {
    bool exists = false;
    bool ok = false;
    std::string error{};      ///< For the player; empty for a sound slot and for a missing one.
    std::string timestamp{};  ///< Local time of saving.
    std::int64_t unix = 0;    ///< UTC time of saving, in milliseconds.
    std::optional<SaveData> data{};
};

/// The text of a slot file, to and from the record.
namespace SaveFormat {

/// The newest envelope that this program reads, and the one it writes.
constexpr int Version = 1;
/// A whole slot file, far beyond the few kilobytes of a long play-through; a larger file is damaged, and is not parsed.
constexpr std::size_t MostBytes = 1 << 20;

/// Throws for a record that could not be read back (a real that is not finite, a text that is not UTF-8).
std::string Encode(const SaveData& data, std::string_view timestamp, std::int64_t unix);

/// Never throws: a file that cannot be used comes back with the reason. The time stamp may be any text; only the
/// checksum tells whether the record is whole.
SlotInfo Decode(std::string_view file);

/// As long as the stamp that the game writes, "yyyy-MM-dd HH:mm:ss". A longer one is cut to it where it is shown.
constexpr int TimestampCharacters = 19;
/// The time stamp as the slot lists show it: its first `TimestampCharacters` characters, never part of one.
std::string ShownTimestamp(std::string_view timestamp);

}  // namespace SaveFormat

}  // namespace mt
