/*
 * Runs tables of small strings and numbers through the text helpers, with most cases sitting on an
 * edge: broken UTF-8, a nesting limit, a rounding tie or the end of a number's range.
 */
#include "engine/base/text.h"

#include <gtest/gtest.h>

namespace mt {

TEST(Text, CountsCutsAndCasesCharactersNotBytes) {
    EXPECT_EQ(Text::Length("čćđšž"), 5);
    EXPECT_EQ(Text::Cut("ačćđ", 3), "ačć");
    // In ASCII @ and ` stand just before A and a, so a range check that is off by one would change
    // them.
    EXPECT_EQ(Text::Upper("čćđšž az@`Č"), "ČĆĐŠŽ AZ@`Č");
    EXPECT_EQ(Text::Lower("ČĆĐŠŽ AZ[č"), "čćđšž az[č");
    // The lone byte FF becomes one replacement character, and so do the two bytes of the
    // unfinished character at the end.
    EXPECT_EQ(Text::Printable("a\nb\xFFž\xE2\x82"), "a b\uFFFDž\uFFFD");
}

TEST(Text, WhatShowsNothingOrTurnsTheTextAroundBecomesAPlainSpace) {
    const struct {
        std::string_view text, printable;
    } cases[] = {
        {"Gost\u202E", "Gost "},       {"A\u202Bb\u2066c\u200Fd", "A b c d"}, {"M\u200Bi\u200Dr\uFEFFa", "M i r a"},
        {"\u00A0\u3000\u2007", "   "}, {"x\u00ADy\u2060z", "x y z"},          {"Šejla ☺", "Šejla ☺"},
    };
    for (const auto& [text, printable] : cases) EXPECT_EQ(Text::Printable(text), printable) << text;
}

TEST(Text, NestingIsMeasuredOutsideStrings) {
    const struct {
        std::string text;
        bool within;
    } cases[] = {
        {R"({"a":[1,{"b":2}]})", true}, {R"({"a":[[[1]]]})", false},        {R"({"a":"[[[[[[[["})", true},
        {R"({"a":"\"[[[["})", true},    {std::string(4, '[') + "x", false}, {R"(["\\",[[[]]]])", false},
    };
    // With a limit of 3, {[{ passes and {[[[ fails. An escaped quote keeps the string open, while
    // an escaped backslash lets the next quote close it.
    for (const auto& [text, within] : cases) EXPECT_EQ(Text::NestsWithin(text, 3), within) << text;
}

TEST(Text, DecimalsRoundHalfAwayFromZero) {
    const struct {
        float value;
        int decimals;
        std::string_view text;
    } cases[] = {{0.25f, 1, "0.3"}, {-2.5f, 0, "-3"}, {2.675f, 2, "2.68"}, {1.005f, 2, "1.01"}, {-0.04f, 1, "0.0"}};
    // The floats nearest 2.675 and 1.005 lie just below them, yet must round as the decimals read.
    // A result of zero loses its minus sign.
    for (const auto& [value, decimals, text] : cases) EXPECT_EQ(Text::Fixed(value, decimals), text);
    EXPECT_EQ(Text::Compact(100, 2), "100");
    EXPECT_EQ(Text::Compact(2.5f, 2), "2.5");
}

TEST(Text, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseFloat("-1.5e1"), -15);
    for (const char* text : {"", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(Text::ParseInt(text)) << text;
    for (const char* text : {"NaN", "inf", "1e99", "1,5"}) EXPECT_FALSE(Text::ParseFloat(text)) << text;
}

}  // namespace mt
