/*
 * Builds small widget trees on a 1280 by 720 canvas and compares the resulting rectangles, or the
 * quads and clips of the draw list, with values worked out by hand. Y points up, so distances from
 * the top are taken from 720. Bounds are read straight after a change, without a draw in between,
 * which requires the layout to bring itself up to date when asked. The drawing tests go through
 * Ui::Draw and look at what would reach the screen.
 */
#include <gtest/gtest.h>

#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"

namespace mt {
namespace {

class LayoutTest : public testing::Test {
protected:
    Canvas& canvas = Canvas::Create("canvas", 0, {1280, 720});
};

// Counts how often the layout asks for its size, which shows whether a finished measurement is
// reused.
class CountingWidget : public Widget {
public:
    int measured = 0;

private:
    Extent Measure(int) override {
        ++measured;
        return {};
    }
};

}  // namespace

TEST_F(LayoutTest, AnchorsFollowTheParentAndTheCanvasFollowsTheScreen) {
    Widget& pinned = canvas.Add("pinned").Pin(Align::UpperRight, {-24, -18}, {500, 120});
    // Anchors are fractions of the parent, and the last two pairs are offsets from them: x runs
    // from 756 - 500 + 10 = 266 to 756, and y from 582 to 582 + 60 + 4 = 646.
    Widget& outside = pinned.Add("outside").Anchor({-1, 0}, {0, 0.5f}, {10, 0}, {0, 4});
    EXPECT_EQ(pinned.ScreenBounds(), (Rect{756, 582, 500, 120}));
    EXPECT_EQ(outside.ScreenBounds(), (Rect{266, 582, 490, 64}));

    // The screen is 4 times as wide as the design and just as high, and the scale comes out as 2,
    // the geometric mean. The pinned widget keeps its offsets in canvas units: 2560 - 24 - 500 =
    // 2036, which is 4072 on the screen.
    Ui::SetScreenSize({5120, 720});
    EXPECT_EQ(canvas.Size(), Vec2(2560, 360));
    EXPECT_EQ(pinned.ScreenBounds(), (Rect{4072, 444, 1000, 240}));
}

TEST_F(LayoutTest, HeightsFollowWrappedTextAndHiddenChildrenTakeNoRoom) {
    Widget& column = canvas.Add("column").SetStack({.spacing = 5, .padding = 10}).Pin(Align::UpperLeft, {}, {400, 600});
    Label& text = column.Add<Label>("text", "jedan dva tri četiri", TextStyle{.size = 20});
    Widget& below = column.Add("below").Prefer({50, 30});
    // Distance from the top of the column to the top of the lower widget: padding 10, the text's
    // height, then spacing 5.
    const auto belowTop = [&] { return 720 - below.ScreenBounds().Max().y; };
    constexpr float Line = 20 * Font::LineHeight;
    EXPECT_FLOAT_EQ(belowTop(), 15 + Line);

    column.Resize({120, 600});
    EXPECT_FLOAT_EQ(belowTop(), 15 + 2 * Line);
    text.SetText("a\n<size=40>b</size>\n");
    EXPECT_FLOAT_EQ(belowTop(), 15 + 4 * Line);
    // A hidden child gives up its spacing along with its height, so only the padding of 10 is
    // left.
    text.Show(false);
    EXPECT_FLOAT_EQ(belowTop(), 10);
    text.Show().Remove();
    EXPECT_FLOAT_EQ(belowTop(), 10);
}

TEST_F(LayoutTest, AnOverfullStackShrinksItsChildrenTowardTheirMinimum) {
    Widget& row = canvas.Add("row").SetStack({.flow = Flow::Right}).Resize({250, 50});
    Widget& soft = row.Add("soft").Prefer({200, 10});
    Widget& firm = row.Add("firm").Prefer({200, 10}).SetMinimum({100, 0});
    // The children want 400 of 250, so 150 must go. It is shared by how far they may shrink, 200
    // for the first and 100 for the second, which takes 100 and 50.
    EXPECT_EQ(soft.Size().x, 100);
    EXPECT_EQ(firm.Size().x, 150);

    // Here 390 would have to go but only 300 can, so both stop at their minimum and the row
    // overflows.
    row.Resize({10, 50});
    EXPECT_EQ(soft.Size().x, 0);
    EXPECT_EQ(firm.Size().x, 100);
}

TEST_F(LayoutTest, AChangeElsewhereMeasuresNothingAgain) {
    auto& counter = canvas.Add("column").SetStack({}).Add<CountingWidget>("counter");
    Label& clock = canvas.Add<Label>("clock", "1");
    // The first draw settles the layout, so that later measurements can only come from the change
    // below.
    Ui::Draw();
    const int measured = counter.measured;

    clock.SetText("2").MoveTo({5, 5});
    Ui::Draw();
    EXPECT_EQ(counter.measured, measured);
}

TEST_F(LayoutTest, DrawingInheritsAlphaRotationAndClips) {
    Widget& disc = canvas.Add("disc").Pin(Align::LowerLeft, {100, 100}, {200, 200});
    disc.clip = ClipShape::Circle;
    disc.alpha = 0.5f;
    Widget& turned = disc.Add("turned");
    turned.rotation = 90;
    turned.Add<Image>("east").Resize({10, 10}).MoveTo({50, 0});
    turned.Add<Image>("far").Resize({10, 10}).MoveTo({500, 0});

    const DrawList& list = Ui::Draw();
    ASSERT_EQ(list.vertices.size(), 4u);
    // Opposite corners average to the quad's centre, whatever its rotation. The quarter turn
    // carries the offset (50, 0) to (0, 50) from the disc's centre at (200, 200). The far image
    // lies outside the clip and adds no vertices.
    EXPECT_LT(Distance((list.vertices[0].position + list.vertices[2].position) / 2.0f, {200, 250}), 0.01f);
    EXPECT_EQ(list.vertices[0].color.a, 128);
    EXPECT_EQ(list.batches[0].clip, (DrawList::Clip{{100, 100, 200, 200}, {200, 200}, 100}));
}

TEST_F(LayoutTest, AScrolledListShowsNothingOutsideItsOwnArea) {
    constexpr float Margin = 8;
    constexpr Color RowColor{0.2f, 0.4f, 0.6f};
    auto& view = canvas.Add<ScrollView>("view", Colors::Clear);
    view.Pin(Align::LowerLeft, {100, 100}, {200, 100});
    Widget& list = view.MakeList("list", {.spacing = 6, .padding = Margin, .stretch = true});
    for (int row = 0; row < 5; ++row) list.Add<Image>("row", RowColor).PreferHeight(30);
    const Rect own = view.ScreenBounds().Grown(-Margin);

    // The rows and their gaps make 174, or 190 with padding, in a view 100 high, so 1000 lies past
    // the end. At 37 the first row has 1 unit left, wholly within the margin of 8, and must not
    // show.
    for (const float scrolled : {0.0f, 2.0f, 29.0f, 37.0f, 1000.0f}) {
        view.ScrollTo(scrolled);
        const DrawList& drawn = Ui::Draw();
        for (const DrawList::Batch& batch : drawn.batches) {
            for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                if (drawn.vertices[4 * quad].color != ToPixel(RowColor)) continue;
                // A quad has four vertices, with opposite corners at 0 and 2. What shows of it is
                // its overlap with the batch's clip.
                const Rect shown =
                    Rect::Between(glm::max(drawn.vertices[4 * quad].position, batch.clip.rect.Min()),
                                  glm::min(drawn.vertices[4 * quad + 2].position, batch.clip.rect.Max()));
                if (shown.width <= 0 || shown.height <= 0) continue;
                EXPECT_GE(shown.y, own.y) << scrolled;
                EXPECT_LE(shown.Max().y, own.Max().y) << scrolled;
            }
        }
    }
}

TEST_F(LayoutTest, AListAtRestShowsItsRowsWholeWhateverPaddingItSets) {
    constexpr Color RowColor{0.2f, 0.4f, 0.6f};
    const struct {
        Padding made, set;  ///< The padding that the list is made with, and the one that its owner sets afterwards.
    } cases[] = {
        {8, 8}, {8, 2}, {8, 0}, {0, 8}, {8, {2, 12, 4, 1}},
    };
    for (const auto& [made, set] : cases) {
        auto& view = canvas.Add<ScrollView>("view", Colors::Clear);
        view.Pin(Align::LowerLeft, {100, 100}, {200, 150});
        Widget& list = view.MakeList("list", {.spacing = 6, .padding = made, .stretch = true});
        list.SetStack({.spacing = 1, .padding = set, .stretch = true});
        // Five rows and four gaps make 104, and at most 16 of padding brings that to 120 of the
        // view's 150. Nothing needs scrolling, so a cut row can only come from the clip.
        constexpr int Rows = 5;
        for (int row = 0; row < Rows; ++row) list.Add<Image>("row", RowColor).PreferHeight(20);

        const DrawList& drawn = Ui::Draw();
        int whole = 0;
        for (const DrawList::Batch& batch : drawn.batches) {
            for (int quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
                if (drawn.vertices[4 * quad].color != ToPixel(RowColor)) continue;
                const Vec2 min = drawn.vertices[4 * quad].position, max = drawn.vertices[4 * quad + 2].position;
                const Rect& shown = batch.clip.rect;
                whole +=
                    glm::all(glm::greaterThanEqual(min, shown.Min())) && glm::all(glm::lessThanEqual(max, shown.Max()));
            }
        }
        EXPECT_EQ(whole, Rows) << "made with " << made.top << ", then set to " << set.left << " " << set.right << " "
                               << set.bottom << " " << set.top;
        // The cases share one canvas, and rows left showing would be counted again in the next
        // case.
        view.Show(false);
    }
}

}  // namespace mt
