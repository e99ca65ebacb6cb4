#pragma once

// Rich text knows <b>, <color=#RRGGBB> (or #RRGGBBAA) and <size=N>, each with its closing tag. They nest and run
// across lines. Any other "<" is an ordinary character.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace mt::RichText {

struct Character {
    char32_t code = 0;
    float size = 0;
    bool bold = false;
    std::optional<Color> color{};  ///< Empty outside colour tags.
};

/// Somebody else's text, made to show as it stands when it is put into rich text.
std::string Literal(std::string_view text);
/// What a reader sees.
std::string Plain(std::string_view richText);

/// The characters to show; `size` and `bold` hold outside all tags.
std::vector<Character> Parse(std::string_view richText, float size, bool bold);

}  // namespace mt::RichText
