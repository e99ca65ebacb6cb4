#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/ui/widget.h"

namespace mt {

/// The last few lines of something, newest at the bottom. Each fades away by itself.
class MessageFeed final : public Widget {
public:
    struct Style {
        float fontSize;
        int mostLines;
        float seconds;        ///< Until a line begins to fade.
        bool backed = false;  ///< Each line on a dark panel of its own.
        float tallest = 0;    ///< The oldest lines give way so that the rest stand no taller; 0 for no limit.
    };

    explicit MessageFeed(Style style) : _style(style) {}

    /// Shows the text as it stands.
    void AddLine(std::string_view text, Color color);
    /// Removes the oldest lines until the rest stand within `tallest`, as they must after the feed is narrowed.
    void GiveWay();

private:
    /// What the lines need, however tall the feed has grown.
    float Height();

    Style _style;
};

}  // namespace mt
