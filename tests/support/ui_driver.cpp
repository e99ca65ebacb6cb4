/*
 * Finds what is on screen by its text and plays the mouse for the application. `IsShowing`,
 * `FindText` and `ClickText` share `Find`; clicks by text, widget or point end up in `Drag`, which
 * feeds the input and steps the frames.
 */
#include "support/ui_driver.h"

#include "engine/base/text.h"
#include "engine/input/input_feed.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"

namespace mt {
namespace {

// The last match wins, and an exact one beats a partial one: with "Play" and "Play again" shown,
// "Play" finds the former in either order.
std::optional<Ui::ShownText> Find(std::string_view text) {
    std::optional<Ui::ShownText> exact, partial;
    for (const Ui::ShownText& shown : Ui::ShownTexts()) {
        if (shown.covered) continue;
        if (shown.text == text) exact = shown;
        if (Text::Contains(shown.text, text)) partial = shown;
    }
    return exact ? exact : partial;
}

}  // namespace

testing::AssertionResult IsShowing(std::string_view part) {
    if (const auto shown = Find(part)) return testing::AssertionSuccess() << "shown: " << shown->text;
    testing::AssertionResult failure = testing::AssertionFailure() << "\"" << part << "\" is not among:";
    for (const Ui::ShownText& shown : Ui::ShownTexts())
        failure << "\n  " << (shown.covered ? "(covered) " : "") << shown.text;
    return failure;
}

Widget* FindText(std::string_view text) {
    const auto shown = Find(text);
    return shown ? shown->widget : nullptr;
}

bool IsAvailable(std::string_view caption) {
    return FindByText<Button>(caption)->IsAvailable();
}

void ClickAt(TestApp& app, Vec2 screenPoint) {
    Drag(app, screenPoint, screenPoint);
}

void Click(TestApp& app, Widget& widget) {
    for (Widget* above = widget.Parent(); above; above = above->Parent()) {
        if (auto* view = dynamic_cast<ScrollView*>(above)) view->Reveal(widget);
    }
    // The bounds are read after the scrolling above, which may have moved the widget.
    ClickAt(app, widget.ScreenBounds().Center());
}

void ClickText(TestApp& app, std::string_view text) {
    // A failure returns from here, so `Find` below has a value to dereference.
    ASSERT_TRUE(IsShowing(text));
    const Ui::ShownText shown = *Find(text);
    shown.widget ? Click(app, *shown.widget) : ClickAt(app, shown.screenBounds.Center());
}

void Drag(TestApp& app, Vec2 from, Vec2 to) {
    InputFeed::MoveMouseTo(from);
    InputFeed::SetButton(MouseButton::Left, true);
    // Press and release fall in separate frames, so that the button is seen down for one. A click
    // is a drag between equal points.
    app.Step();
    InputFeed::MoveMouseTo(to);
    InputFeed::SetButton(MouseButton::Left, false);
    app.Step();
}

}  // namespace mt
