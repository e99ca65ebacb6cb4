/*
 * Checks when a text on the screen counts as readable, given what is drawn over, under or beside
 * it. The fixture's line is the first child of the canvas, so a layer added later is drawn after
 * it and can hide it.
 */
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

/// A line of text with something drawn after it, over its right half.
class Sight : public testing::Test {
protected:
    // The image covers x from 640 to 1040, so where the line is pinned decides whether its letters
    // are touched.
    Widget& LayOver(Color color) {
        Widget& layer = canvas.Add("layer").Stretch();
        layer.Add<Image>("over", color).Pin(Align::MiddleLeft, {640, 0}, {400, 200});
        return layer;
    }

    TestApp app;
    Canvas& canvas = Canvas::Create("canvas", 0, {1280, 720});
    Label& line = canvas.Add<Label>("line", "Marker postavljen", TextStyle{.size = 40});
};

}  // namespace

TEST_F(Sight, OnlyWhatCoversSomeLetterHidesAText) {
    line.Pin(Align::MiddleLeft, {500, 0}, {400, 60});
    const struct {
        Color over;
        bool readable;
    } cases[] = {
        {{0.05f, 0.04f, 0.045f, 0.93f}, false},
        {{0, 0, 0, 0.55f}, true},
        {Colors::Clear, true},
    };
    for (const auto& [over, readable] : cases) {
        Widget& layer = LayOver(over);
        app.Step();
        EXPECT_EQ(IsShowing("Marker postavljen"), readable) << over.a;
        // The layer must be gone before the next case, or its dark image would still cover the
        // line.
        layer.Remove();
        app.Step();
    }
}

TEST_F(Sight, WhatIsDrawnBeneathOrBesideATextLeavesItReadable) {
    line.Pin(Align::MiddleLeft, {100, 0}, {400, 60});
    LayOver(Colors::Black);
    canvas.Add<Image>("beneath", Colors::Black).Stretch().SendToBack();
    // This longer text overlaps the line and begins with the same words, yet it neither hides it
    // nor is found in its place.
    canvas.Add<Label>("other", "Marker postavljen i ruta", TextStyle{.size = 40})
        .Pin(Align::MiddleLeft, {110, 5}, {400, 60});
    app.Step();
    EXPECT_TRUE(IsShowing("Marker postavljen"));
    EXPECT_EQ(FindText("Marker postavljen"), &line);
}

}  // namespace mt
