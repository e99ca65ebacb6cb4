/*
 * Feeds clicks, drags, touches, wheel turns and keys into a simulated app and checks which widget
 * answers. Buttons made by the fixture append their caption to one string, so its content tells
 * both which were clicked and in what order. Input is queued first and takes effect when the app
 * steps, and screen positions have y pointing up, except inside the overlay.
 */
#include "engine/input/input_feed.h"
#include "engine/ui/overlay.h"
#include "engine/ui/widgets.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

class PointerTest : public testing::Test {
protected:
    Button& AddButton(Widget& parent, std::string caption) {
        Button& button = parent.Add<Button>("button", Colors::Grey, [this, caption] { clicks += caption; });
        button.Resize({200, 50}).Prefer({200, 50});
        button.Add<Label>("caption", caption).Stretch();
        return button;
    }

    static constexpr Vec2 Middle{640, 360};
    TestApp app;
    Canvas& canvas = Canvas::Create("canvas", 0, {1280, 720});
    std::string clicks;
};

// Builds its overlay anew in every update. The button call itself reports a click, so the sum
// counts the frames in which it did.
class Gate : public Component {
public:
    int answers = 0;

private:
    void Update() override {
        Overlay overlay(2);
        overlay.Curtain(Colors::Black);
        answers += overlay.Button({0, 0, 100, 30}, "OK", 20);
    }
};

}  // namespace

TEST_F(PointerTest, TheTopmostImageTakesTheClickAndPassesItUp) {
    Button& button = AddButton(canvas, "a");
    button.Add<Image>("icon").Stretch();
    canvas.Add<Label>("label", "over it").Stretch();
    ClickAt(app, Middle);
    EXPECT_EQ(clicks, "a");

    // None of the attempts from here on may click: covered from a higher canvas, pressed and
    // released in different places, with the cursor locked, or made unavailable. The string
    // therefore still holds the single first click.
    Canvas& above = Canvas::Create("above", 1, {640, 360});
    above.Add<Image>("cover").Stretch();
    ClickAt(app, Middle);
    above.Remove();

    Drag(app, Middle, {0, 0});
    Drag(app, {0, 0}, Middle);

    Cursor::Lock();
    ClickAt(app, Middle);
    Cursor::Free();

    button.SetAvailable(false);
    ClickAt(app, Middle);
    EXPECT_EQ(clicks, "a");
}

TEST_F(PointerTest, AButtonMayDestroyItsOwnWindow) {
    const Ref<Widget> window = canvas.Add("window");
    AddButton(*window, "close").onClick = [&] { window->Remove(); };
    ClickText(app, "close");
    EXPECT_FALSE(window);
    // A second click in the same place shows that nothing still points at the removed button.
    ClickAt(app, Middle);
}

TEST_F(PointerTest, EachFingerClicksByItself) {
    AddButton(canvas, "a").MoveTo({-300, 0});
    AddButton(canvas, "b").MoveTo({300, 0});
    InputFeed::TouchAt(1, {340, 360});
    InputFeed::TouchAt(2, {940, 360});
    // The second finger goes down and up before a single step, yet its click counts, and comes
    // before that of the finger still held.
    InputFeed::Lift(2);
    app.Step(3);
    InputFeed::Lift(1);
    app.Step();
    EXPECT_EQ(clicks, "ba");
}

TEST_F(PointerTest, AListScrollsWithinItsEndsAndADragCancelsTheClick) {
    auto& view = canvas.Add<ScrollView>("view");
    view.Resize({200, 100});
    Widget& list = view.MakeList("list", {});
    for (const char* caption : {"a", "b", "c", "d", "e"}) AddButton(list, caption);

    ClickAt(app, Middle - Vec2(0, 75));  // The third row lies there, clipped away.
    // The press lands on the first row, but moving 40 units turns it into a scroll and the button
    // gets no click.
    Drag(app, Middle + Vec2(0, 5), Middle + Vec2(0, 45));
    EXPECT_EQ(view.Scrolled(), 40);
    EXPECT_EQ(clicks, "");

    // Five rows of 50 in a view of 100 leave 150 to scroll, where the turn of the wheel stops. The
    // last row then fills the lower half.
    InputFeed::TurnWheel(-10);
    app.Step();
    EXPECT_EQ(view.Scrolled(), 150);
    ClickAt(app, Middle - Vec2(0, 25));
    EXPECT_EQ(clicks, "e");

    list.Clear();
    app.Step();
    EXPECT_EQ(view.Scrolled(), 0);
}

TEST_F(PointerTest, ASliderFollowsThePointerBeyondItsEdges) {
    auto& slider = canvas.Add<Slider>("slider", 1, 3, 1);
    slider.Resize({200, 20});
    std::vector<float> values;
    slider.onChange = [&](float value) { values.push_back(value); };
    // The slider spans x from 540 to 740: its middle gives 2, and 1200 is held at the upper end,
    // 3.
    Drag(app, Middle, {1200, 0});
    EXPECT_EQ(values, (std::vector{2.0f, 3.0f}));
}

TEST_F(PointerTest, AFieldKeepsItsKeysFromTheGameUntilTheEditEnds) {
    auto& field = canvas.Add<TextField>("field", Colors::Black, TextStyle{});
    field.SetText("a").Resize({300, 40});
    std::vector<std::string> ended;
    field.onEndEdit = [&](const std::string& text) { ended.push_back(text); };

    // Enter keeps the typed letter. Escape puts back the text from before the edit, so the second
    // round also ends with the same two letters.
    for (const Key key : {Key::Enter, Key::Escape}) {
        Click(app, field);
        InputFeed::Type("ž");
        InputFeed::Tap(key);
        app.Step();
        EXPECT_FALSE(Keyboard::Pressed(key));
        EXPECT_FALSE(Keyboard::WantsText);
    }
    Click(app, field);
    ClickAt(app, {0, 0});
    EXPECT_EQ(ended, (std::vector<std::string>(3, "až")));

    InputFeed::Tap(Key::Escape);
    app.Step();
    EXPECT_TRUE(Keyboard::Pressed(Key::Escape));
}

TEST_F(PointerTest, TheOverlayLiesOnTopWithYDown) {
    AddButton(canvas, "a");
    Gate& gate = Node::Create("gate").Add<Gate>();
    app.Step();
    ClickAt(app, Middle);
    // This is 55 below the top, inside the button only because the overlay doubles its 100 by 30
    // to 200 by 60.
    ClickAt(app, {190, 665});
    app.Step(3);
    EXPECT_EQ(gate.answers, 1);
    EXPECT_EQ(clicks, "");
}

}  // namespace mt
