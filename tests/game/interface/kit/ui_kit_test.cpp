/*
 * Measures window layout on a 1280 by 720 screen at several interface scales, then times a fade by
 * stepping the app through set spans.
 */
#include "game/interface/kit/ui_kit.h"

#include "game/core/settings/settings.h"
#include "game/interface/kit/fade_out.h"
#include "support/ui_driver.h"

namespace mt {
namespace {

bool Holds(Rect outer, Rect inner) {
    return outer.Grown(0.5f).Contains(inner.Min()) && outer.Grown(0.5f).Contains(inner.Max());
}

}  // namespace

TEST(UiKit, AWindowHoldsItsContentAndStaysOnTheScreenAtEveryScale) {
    TestApp app;
    for (const float scale : {0.3f, 1.0f, 1.5f}) {
        Settings::UiScale = scale;
        Canvas& canvas = UiKit::MakeCanvas("canvas", 0);
        Widget& content = UiKit::Window(canvas, {300, 100}, "NASLOV");
        Button* last = nullptr;
        for (int i = 0; i < 12; ++i)
            last = &UiKit::Btn(content, "Natpis mnogo duži od dugmeta na kojem stoji", nullptr);

        const Rect frame = content.Parent()->ScreenBounds();
        // The scale counts as at least 0.5 here: 0.3 gives a canvas 2560 wide, just as 0.5 would,
        // while 1.5 gives about 853.
        EXPECT_FLOAT_EQ(canvas.Size().x, 1280 / std::max(scale, 0.5f));
        EXPECT_TRUE(Holds({0, 0, 1280, 720}, frame)) << scale;
        EXPECT_TRUE(Holds(frame, last->ScreenBounds())) << scale;
        EXPECT_TRUE(Holds(last->ScreenBounds(), FindText("Natpis")->ScreenBounds())) << scale;
        ClickText(app, "Natpis");
    }
}

TEST(FadeOut, RunsInRealTimeAndRemovesTheWidget) {
    TestApp app;
    // With game time stopped, only real time can move the fade.
    Clock::SetTimeScale(0);
    const Ref<Label> line = UiKit::Label(UiKit::MakeCanvas("canvas", 0), "poruka");
    FadeOut::Create(*line);
    app.RunFor(3.9f);
    EXPECT_EQ(line->alpha, 1);
    // Still opaque at 3.9 s, the label is half faded at 4.5 s; by 5.1 s it is gone and the
    // reference tests false.
    app.RunFor(0.6f);
    EXPECT_NEAR(line->alpha, 0.5f, 0.05f);
    app.RunFor(0.6f);
    EXPECT_FALSE(line);
}

}  // namespace mt
