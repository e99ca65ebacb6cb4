/*
 * Turns game messages into text fields and back, and makes names, chat and passwords fit to be
 * such fields. On the way out, the Format overloads lay a struct's values down in a fixed order;
 * on the way in, the Parse functions read them at the same indices from what Split returned. Each
 * parser fills its whole struct through one NumberReader. No state is kept between calls. Format
 * and Join do not escape bars, so free text has to pass through the cleaning functions before it
 * reaches them.
 */
#include "game/multiplayer/protocol.h"

#include <array>

#include "engine/base/text.h"

namespace mt::Wire {
namespace {

/// Eight times the way to the world's edge. No honest position, angle or speed comes near it.
constexpr float GreatestReal = 100'000;

/// Reads numbers from fields and remembers whether every one of them was sound.
class NumberReader {
public:
    explicit NumberReader(const Fields& fields) : _fields(fields) {}

    bool AllSound() const { return _sound; }
    int Int(size_t at) { return Checked(Text::ParseInt(Field(at))); }
    // A NaN fails the comparison as well, so it is refused together with infinity and with finite
    // values such as 100001.
    float Real(size_t at) {
        const std::optional<float> real = Text::ParseFloat(Field(at));
        return Checked(real && std::abs(*real) <= GreatestReal ? real : std::nullopt);
    }
    Vec3 Point(size_t at) { return {Real(at), Real(at + 1), Real(at + 2)}; }

private:
    // An index past the end gives an empty text instead of an access out of range.
    // ParseVehicleState relies on this, as it reads without checking the size.
    std::string_view Field(size_t at) const { return at < _fields.size() ? _fields[at] : std::string_view{}; }

    template <class Number>
    Number Checked(std::optional<Number> number) {
        // One bad number marks the whole message, and later good ones cannot clear the mark. The 0
        // returned for it only lets the caller finish filling its struct.
        _sound = _sound && number;
        return number.value_or(0);
    }

    // Refers to the caller's fields, which must outlive the reader.
    const Fields& _fields;
    bool _sound = true;
};

/// What a player may be doing, as the STATE message tells it. Anything else is taken for standing.
constexpr std::array<std::string_view, 9> Movements{"idle",        "walk", "run",  "sprint", "crouch",
                                                    "crouch_walk", "air",  "swim", "drive"};

std::string KnownMovement(std::string_view movement) {
    // An unknown word becomes the first entry, so "idle" has to stay at the front of Movements.
    return std::string(std::ranges::find(Movements, movement) == Movements.end() ? Movements[0] : movement);
}

// Takes up four fields, the yaw last: indices 2 to 5 of STATE, and 3 to 6 of VEH, whose pose comes
// after two numbers.
std::string FormatPose(Vec3 position, float yaw) {
    return Join(
        {Text::Fixed(position.x, 2), Text::Fixed(position.y, 2), Text::Fixed(position.z, 2), Text::Fixed(yaw, 1)});
}

}  // namespace

Fields Split(std::string_view text) {
    return Text::Split(text, '|');
}

std::string Join(const Fields& fields) {
    return Text::Join(fields, "|");
}

bool IsOurVersion(std::string_view field) {
    // Compared as text, so "02" is not version 2.
    return field == std::to_string(Version);
}

std::string Format(const PlayerState& state) {
    return fmt::format("STATE|{}|{}|{}|{}|{}|{}", state.id, FormatPose(state.position, state.yaw), state.movement,
                       Text::Fixed(state.speed, 2), Text::Fixed(state.verticalSpeed, 2), state.attacks);
}

std::string Format(const VehicleState& state) {
    return fmt::format("VEH|{}|{}|{}", state.driver, state.index, FormatPose(state.position, state.yaw));
}

std::string Format(const HostStatus& status) {
    // The :d prints a bool as 0 or 1, and ParseHostStatus compares with "1"; without it fmt would
    // write true or false.
    return fmt::format("INFO|{}|{}|{}|{:d}|{}|{:d}", status.name, status.players, status.max, status.password, Version,
                       status.dedicated);
}

std::string FormatChat(int id, std::string_view text) {
    return fmt::format("CHAT|{}|{}", id, text);
}

std::optional<int> ParseId(const Fields& fields) {
    // Index 0 is the message's name, so a bare "PING" has no id, while "PING|3" gives 3.
    return fields.size() > 1 ? Text::ParseInt(fields[1]) : std::nullopt;
}

std::optional<PlayerState> ParsePlayerState(const Fields& fields) {
    // Nine fields reach as far as the vertical speed at index 8. The attack counter is a tenth,
    // and counts as 0 when it is absent.
    if (fields.size() < 9) return {};
    NumberReader read(fields);
    PlayerState state{.id = ParseId(fields).value_or(0),
                      .position = read.Point(2),
                      .yaw = read.Real(5),
                      .movement = KnownMovement(fields[6]),
                      .speed = read.Real(7),
                      .verticalSpeed = read.Real(8),
                      .attacks = fields.size() > 9 ? read.Int(9) : 0};
    if (!read.AllSound()) return {};
    return state;
}

std::optional<VehicleState> ParseVehicleState(const Fields& fields) {
    NumberReader read(fields);
    VehicleState state{
        .driver = ParseId(fields).value_or(0), .index = read.Int(2), .position = read.Point(3), .yaw = read.Real(6)};
    if (!read.AllSound()) return {};
    return state;
}

std::optional<HostStatus> ParseHostStatus(const Fields& fields) {
    // Six fields reach as far as the version; a missing seventh reads as not dedicated. Another
    // version still gives a status, with versionOk false, so that the server list can name the
    // reason.
    if (fields.size() < 6 || fields[0] != "INFO") return {};
    NumberReader read(fields);
    return HostStatus{.name = Shown(fields[1], LongestServerName),
                      .players = read.Int(2),
                      .max = read.Int(3),
                      .password = fields[4] == "1",
                      .dedicated = fields.size() > 6 && fields[6] == "1",
                      .versionOk = IsOurVersion(fields[5])};
}

std::string Shown(std::string_view field, int longest) {
    return Text::Cut(Text::Printable(field), longest);
}

std::string CleanText(std::string_view text, int longest) {
    // Trimmed again after the cut, which may end among spaces.
    return Text::Trim(Text::Cut(Text::Trim(Text::Replace(Text::Printable(text), "|", "")), longest));
}

std::string CleanName(std::string_view name) {
    const std::string cleaned = CleanText(name, LongestName);
    return cleaned.empty() ? "Igrač" : cleaned;
}

std::string CleanChat(std::string_view text) {
    // The bars must be turned before CleanText, which would drop them: "a|b" becomes "a/b" and not
    // "ab".
    return CleanText(Text::Replace(text, "|", "/"), LongestChat);
}

std::string HostPassword(std::string_view password) {
    // The trim has to come before the bars are dropped. "| ab" then gives " ab", just as
    // SentPassword makes of the same typed text; trimming last would give "ab", and the two would
    // differ.
    return SentPassword(Text::Trim(Text::Printable(password)));
}

std::string SentPassword(std::string_view typed) {
    return Text::Replace(typed, "|", "");
}

}  // namespace mt::Wire
