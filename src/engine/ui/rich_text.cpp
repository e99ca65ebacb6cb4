#include "engine/ui/rich_text.h"

#include <charconv>

#include "engine/base/text.h"

namespace mt::RichText {
namespace {

/// Stands for a "<" that begins no tag. Unicode reserves this code for a program's own use.
constexpr char32_t QuotedBracket = 0xFDD0;
constexpr size_t LongestTag = 17;
constexpr float LargestSize = 500;

std::optional<Color> ParseColor(std::string_view digits) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, 16);
    if (error != std::errc{} || end != digits.end() || (digits.size() != 6 && digits.size() != 8)) return {};
    if (digits.size() == 6) value = value << 8 | 0xFF;
    const auto byte = [&](int index) { return static_cast<uint8_t>(value >> (8 * index)); };
    return ToColor({byte(3), byte(2), byte(1), byte(0)});
}

/// The tags that are open.
class Tags {
public:
    Tags(float size, bool bold) : _sizes{size}, _bolds{bold} {}

    Character Style(char32_t code) const { return {code, _sizes.back(), _bolds.back(), _colors.back()}; }

    /// False for what is no tag, and for a closing tag with nothing to close.
    bool Apply(std::string_view tag) {
        if (tag == "b") return Open(_bolds, true);
        if (tag == "/b") return Close(_bolds);
        if (tag == "/size") return Close(_sizes);
        if (tag == "/color") return Close(_colors);
        if (constexpr std::string_view Name = "size="; tag.starts_with(Name)) {
            const std::optional<float> size = Text::ParseFloat(tag.substr(Name.size()));
            return size && Open(_sizes, Clamp(*size, 1, LargestSize));
        }
        if (constexpr std::string_view Name = "color=#"; tag.starts_with(Name)) {
            const std::optional<Color> color = ParseColor(tag.substr(Name.size()));
            return color && Open(_colors, color);
        }
        return false;
    }

private:
    static bool Open(auto& values, auto value) {
        values.push_back(value);
        return true;
    }

    static bool Close(auto& values) {
        if (values.size() == 1) return false;
        values.pop_back();
        return true;
    }

    std::vector<float> _sizes;
    std::vector<bool> _bolds;
    std::vector<std::optional<Color>> _colors{std::nullopt};
};

}  // namespace

std::string Literal(std::string_view text) {
    return Text::Replace(text, "<", Text::Encode({&QuotedBracket, 1}));
}

std::string Plain(std::string_view richText) {
    std::u32string shown;
    for (const Character& character : Parse(richText, 0, false)) shown += character.code;
    return Text::Encode(shown);
}

std::vector<Character> Parse(std::string_view richText, float size, bool bold) {
    const std::u32string codes = Text::Decode(richText);
    Tags tags(size, bold);
    std::vector<Character> characters;
    characters.reserve(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == '<') {
            const std::u32string_view rest = std::u32string_view(codes).substr(i + 1, LongestTag);
            const size_t length = rest.find('>');
            if (length != rest.npos && tags.Apply(Text::Encode(rest.substr(0, length)))) {
                i += length + 1;
                continue;
            }
        }
        characters.push_back(tags.Style(codes[i] == QuotedBracket ? U'<' : codes[i]));
    }
    return characters;
}

}  // namespace mt::RichText
