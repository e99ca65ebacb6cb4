/*
 * Measures, cuts, maps and parses UTF-8 text and prints numbers, keeping no state between calls.
 * Whatever changes single characters decodes to code points, maps each and encodes again, while
 * length and cutting look only at bytes. Both number parsers share one template that trims first
 * and then wants the whole rest used; the float form of `Fixed` passes through it too.
 */
#include "engine/base/text.h"

#include <md5.h>
#include <utf8.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mt::Text {
namespace {

constexpr std::string_view Spaces = " \t\n\r\v\f";

// A continuation byte reads 10xxxxxx, so č (C4 8D) counts once, for its C4.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// Besides the control characters: those that turn text around (a log line read backwards), those that show
/// nothing (a name that looks like another, or like none) and the spaces that are not a plain space.
bool IsControl(char32_t c) {
    constexpr std::pair<char32_t, char32_t> Unseen[] = {
        {0x00, 0x1F},     {0x7F, 0xA0},     {0xAD, 0xAD},     {0x034F, 0x034F}, {0x061C, 0x061C},
        {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x2000, 0x200F},
        {0x2028, 0x202F}, {0x205F, 0x206F}, {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164},
        {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE0FFF},
    };
    return std::ranges::any_of(Unseen, [c](auto range) { return c >= range.first && c <= range.second; });
}

/// How far above the capital `c` its small letter lies; 0 for anything that is not a Latin capital.
char32_t CaseOffset(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return 0x20;
    // Here a capital and its small letter are neighbours, so parity tells them apart: Č is 0x10C
    // and č 0x10D, but Ž is 0x17D. 0x130 is left out because 0x131 is not its small letter.
    const bool evenCapitals = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
    const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    return (c % 2 == 0 ? evenCapitals : oddCapitals) ? 1 : 0;
}

template <class Mapping>
std::string MapCharacters(std::string_view text, Mapping mapping) {
    std::u32string characters = Decode(text);
    std::ranges::transform(characters, characters.begin(), mapping);
    return Encode(characters);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    std::string digits = Trim(text);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // An empty text reports an error, "12a" stops before the end, and `from_chars` itself would
    // accept "inf" and "nan".
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return {};
    return value;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    // The added space turns a sequence cut short at the very end into an ordinary invalid one.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
    characters.pop_back();
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::string Printable(std::string_view text) {
    return MapCharacters(text, [](char32_t c) { return IsControl(c) ? U' ' : c; });
}

int Length(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string Cut(std::string_view text, int characters) {
    // The count drops only at a character's first byte, so the cut never splits one: 2 characters
    // of "čaj" end before the j, after 3 bytes.
    const auto end = std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && characters-- <= 0; });
    return {text.begin(), end};
}

std::string Upper(std::string_view text) {
    return MapCharacters(text, [](char32_t c) -> char32_t {
        for (const char32_t offset : {0x20, 1}) {
            // The offset has to match exactly: š (0x161) less 0x20 is Ł, a capital whose own
            // offset is 1, so only the second try gives Š.
            if (CaseOffset(c - offset) == offset) return c - offset;
        }
        return c;
    });
}

std::string Lower(std::string_view text) {
    return MapCharacters(text, [](char32_t c) -> char32_t { return c + CaseOffset(c); });
}

std::string Trim(std::string_view text) {
    if (IsBlank(text)) return {};
    const size_t first = text.find_first_not_of(Spaces);
    return std::string(text.substr(first, text.find_last_not_of(Spaces) - first + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(Spaces) == text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 for ever. The search goes on behind each match, so `to`
    // is not searched again.
    for (size_t at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> fields;
    for (size_t at = text.find(separator); at != text.npos; at = text.find(separator)) {
        fields.emplace_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    fields.emplace_back(text);
    return fields;
}

std::string Fixed(double value, int decimals) {
    // The nudge carries a half that binary stores a hair too low, as it does 1.005, over the edge.
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale * (1 + 1e-15)) / scale;
    // -0.001 at two decimals rounds to -0.0, which equals 0 and is printed as "0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string Fixed(float value, int decimals) {
    // Widened directly, 2.675f would be 2.67499995 and round down, so its shortest decimal,
    // "2.675", is parsed instead. Infinity and NaN do not parse and go through as they are.
    return Fixed(Parse<double>(fmt::format("{}", value)).value_or(value), decimals);
}

std::string Compact(float value, int maxDecimals) {
    std::string text = Fixed(value, maxDecimals);
    // Without a point the zeros count: "100" would shrink to "1".
    if (!Contains(text, ".")) return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

// Brackets inside strings do not count, and their kinds are not matched, so true does not mean
// valid JSON. With `mostLevels` 1, "[1]" passes and "[[" fails at its second bracket.
bool NestsWithin(std::string_view json, int mostLevels) {
    int levels = 0;
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else
                inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++levels > mostLevels) return false;
        } else if (c == ']' || c == '}') {
            --levels;
        }
    }
    return true;
}

std::string Md5(std::string_view text) {
    char digest[MD5_DIGEST_STRING_LENGTH];
    // `MD5Data` returns `digest` itself, and `Upper` copies it before the array goes.
    return Upper(MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest));
}

}  // namespace mt::Text
