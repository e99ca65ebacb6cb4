/*
 * Checks text without any widgets: how tags are told from plain characters, how lines break, and
 * how keystrokes edit a string. Many samples hold letters that take two bytes in UTF-8, so code
 * that counted or cut by bytes would fail. The editor tests also go through the clipboard, which
 * outlives a single editor.
 */
#include <gtest/gtest.h>

#include "engine/base/text.h"
#include "engine/ui/text_block.h"
#include "engine/ui/text_editor.h"

namespace mt {

TEST(RichText, OnlyKnownTagsAreMarkup) {
    const std::pair<std::string, std::string> cases[] = {
        {"<b>a<color=#7CFC9A>\nb</color></b>", "a\nb"},
        {"1 < 2 <i>x</i> <3", "1 < 2 <i>x</i> <3"},
        {"<color=#12>a</color></b>", "<color=#12>a</color></b>"},
        {"<size=nan>a<<b>b", "<size=nan>a<b"},
        {"<b>" + RichText::Literal("</b><size=99>ć") + "</b>", "</b><size=99>ć"},
    };
    for (const auto& [rich, plain] : cases) EXPECT_EQ(RichText::Plain(rich), plain);
}

// The four runs are a, b, c and d. Closing the inner color returns to red, closing the size
// returns to the base of 20, and the last run has no color of its own.
TEST(RichText, ClosingATagBringsBackTheOuterOne) {
    const auto parsed =
        RichText::Parse("<color=#FF0000><size=30>a<color=#00FF0080>b</color></size>c</color>d", 20, false);
    ASSERT_EQ(parsed.size(), 4u);
    EXPECT_EQ(parsed[0].size, 30);
    EXPECT_EQ(ToPixel(*parsed[1].color), (Pixel{0, 255, 0, 128}));
    EXPECT_EQ(parsed[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(parsed[2].size, 20);
    EXPECT_FALSE(parsed[3].color);
}

TEST(TextBlock, TagsAreTextUnlessTheStyleReadsThem) {
    constexpr std::string_view Tagged = "<size=500><color=#ff0000>OGROMNO";
    TextBlock block;
    block.SetText(Tagged);
    EXPECT_EQ(block.PlainText(), Tagged);
    EXPECT_FLOAT_EQ(block.HeightAt(10'000), 20 * Font::LineHeight);

    // The style changes after the text was set, so the block has to read the same text again.
    block.SetStyle({.rich = true});
    EXPECT_EQ(block.PlainText(), "OGROMNO");
    EXPECT_FLOAT_EQ(block.HeightAt(10'000), 500 * Font::LineHeight);
}

TEST(TextBlock, AWordWiderThanTheLineIsBrokenAndNoWidthIsTooSmall) {
    TextBlock block;
    block.SetText("šššš");
    const float line = block.HeightAt(block.NaturalWidth());
    EXPECT_FLOAT_EQ(block.HeightAt(block.NaturalWidth() / 2), 2 * line);
    // A line takes at least one character however narrow it is, so four letters make four lines.
    EXPECT_FLOAT_EQ(block.HeightAt(-5), 4 * line);
}

TEST(TextEditor, EditsByCharactersWithinItsLimit) {
    TextEditor editor;
    editor.characterLimit = 9;
    const struct {
        Keystroke stroke;
        std::string text;
    } steps[] = {
        {{.text = "čaša đak"}, "čaša đak"},
        {{.key = Key::Left, .shift = true, .ctrl = true}, "čaša đak"},
        {{.key = Key::X, .ctrl = true}, "čaša "},
        {{.key = Key::Home}, "čaša "},
        {{.key = Key::Backspace}, "čaša "},
        {{.key = Key::Delete}, "aša "},
        {{.key = Key::V, .ctrl = true}, "đakaša "},
        {{.text = "\nžžž"}, "đak žaša "},
        {{.key = Key::Backspace}, "đak aša "},
        {{.key = Key::A, .ctrl = true}, "đak aša "},
        {{.text = "ć"}, "ć"},
    };
    // The steps share one editor, so its caret, selection and clipboard carry over, and the first
    // mismatch ends the test. Near the end the line break becomes a space, and only one of the
    // three typed letters fits: 7 + 2 = 9 characters.
    for (const auto& [stroke, text] : steps) {
        editor.Apply(stroke);
        ASSERT_EQ(editor.Text(), text);
    }
}

TEST(TextEditor, ReadOnlyTextCanBeCopiedAndMaskedTextCannot) {
    TextEditor editor;
    editor.readOnly = true;
    editor.SetText("naredba");
    editor.SelectAll();
    // Cutting from read-only text still copies it, while the text itself stays as it was.
    for (const Key key : {Key::X, Key::V, Key::Delete}) editor.Apply({.key = key, .ctrl = true});
    EXPECT_EQ(editor.Text(), "naredba");
    EXPECT_EQ(Clipboard::Contents, "naredba");

    editor.masked = true;
    editor.SetText("žut");
    editor.SelectAll();
    editor.Apply({.key = Key::C, .ctrl = true});
    EXPECT_EQ(editor.ShownText(), "•••");
    // The earlier copy is still there, which shows that the masked text never reached the
    // clipboard.
    EXPECT_EQ(Clipboard::Contents, "naredba");
}

}  // namespace mt
