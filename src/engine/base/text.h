#pragma once

// Text is UTF-8 throughout. Lengths and cuts count characters, not bytes, and nothing depends on the locale.

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mt::Text {

/// Invalid bytes become the replacement character.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// Makes a stranger's text fit for a label or a log line: valid UTF-8, with a plain space for each control character,
/// each that shows nothing or turns the text around, and each other kind of space.
std::string Printable(std::string_view text);

int Length(std::string_view text);
/// The first `characters` characters, or all of a shorter text.
std::string Cut(std::string_view text, int characters);

/// These know the Latin letters with diacritics: č ć đ š ž and their neighbours.
std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

std::string Trim(std::string_view text);
bool IsBlank(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty fields, so n separators always give n + 1.
std::vector<std::string> Split(std::string_view text, char separator);

template <class Range>
std::string Join(const Range& parts, std::string_view separator) {
    return fmt::format("{}", fmt::join(parts, separator));
}

/// Exactly `decimals` digits after a ".", halves rounded away from zero; never "-0".
std::string Fixed(double value, int decimals);
/// A float is rounded as the decimal that it stands for: 2.675f gives "2.68".
std::string Fixed(float value, int decimals);
/// `Fixed` without trailing zeros: "2.5", "3".
std::string Compact(float value, int maxDecimals);

/// The whole text as a number, with spaces and a sign allowed around it; empty if it is none or does not fit.
std::optional<int> ParseInt(std::string_view text);
/// Likewise; infinity and NaN are not numbers.
std::optional<float> ParseFloat(std::string_view text);

/// Whether no array or object of the JSON text lies more than `mostLevels` deep, found in one pass without parsing.
/// Reading, copying and freeing a JSON tree recurse, so a file must not choose its depth; this is asked first.
bool NestsWithin(std::string_view json, int mostLevels);

/// The MD5 digest as 32 upper-case hexadecimal digits. It tells damage, not tampering.
std::string Md5(std::string_view text);

}  // namespace mt::Text
