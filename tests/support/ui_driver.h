#pragma once

// Uses the interface as a player does: by what it shows, through the mouse. Texts are compared as they are read,
// without their tags. Where several match, the topmost counts. A text that something opaque covers, even in part, is
// not on show.

#include <gtest/gtest.h>

#include <string_view>

#include "engine/ui/widget.h"
#include "support/test_app.h"

namespace mt {

/// Whether any text on show contains this one.
testing::AssertionResult IsShowing(std::string_view part);

/// The label or field that shows exactly this text, or else one that contains it. Null for none.
Widget* FindText(std::string_view text);
/// The widget of that type on which the text lies, or else the first one beside it, as in a labelled row.
template <class T>
T* FindByText(std::string_view text) {
    const Widget* label = FindText(text);
    if (!label) return nullptr;
    T* beneath = label->Owner().GetInParents<T>();
    return beneath ? beneath : label->Parent()->Owner().GetInChildren<T>();
}

/// Whether the button with that caption can be clicked.
bool IsAvailable(std::string_view caption);

/// Each steps the application until the click has been handled.
void ClickAt(TestApp& app, Vec2 screenPoint);
/// Scrolls to the widget first. Whatever covers it gets the click.
void Click(TestApp& app, Widget& widget);
/// Finds the overlay's buttons too. The test fails when no such text is on show.
void ClickText(TestApp& app, std::string_view text);

void Drag(TestApp& app, Vec2 from, Vec2 to);

}  // namespace mt
