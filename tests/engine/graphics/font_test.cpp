/*
 * Puts various things where the engine's own copy of a font belongs and checks which bytes the
 * font reader returns and how many warnings it logs. A temporary data folder stands in for the
 * real one and is refilled for each case. The test needs a system copy of the regular face that is
 * byte for byte the same as the engine's.
 */
#include "engine/graphics/font.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace mt {
namespace {

/// A font of pictures alone, which has no size in ems.
constexpr std::string_view BitmapFont = R"(STARTFONT 2.1
FONT -mt-kocke-medium-r-normal--8-80-75-75-c-80-iso10646-1
SIZE 8 75 75
FONTBOUNDINGBOX 8 8 0 0
CHARS 1
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 8 0
BBX 8 1 0 0
BITMAP
FF
ENDCHAR
ENDFONT
)";

TEST(Font, OurOwnCopyGivesWayToTheSystemsWhenItIsMissingDamagedOrElsewhere) {
    // Both faces are read before SetData moves the data folder, after which these paths would lead
    // into the empty temporary one.
    const std::string regular = Files::Read(Paths::Data() / "Fonts" / "DejaVuSans.ttf").value();
    const std::string bold = Files::Read(Paths::Data() / "Fonts" / "DejaVuSans-Bold.ttf").value();
    const TemporaryFolder data;
    const TemporaryFolder elsewhere;
    Paths::SetData(data.Path());
    const std::filesystem::path own = data.Path() / "Fonts" / "DejaVuSans.ttf";
    ASSERT_EQ(Files::Write(elsewhere.Path() / "tudji.ttf", bold), "");

    // Another face in our own copy's place tells which copy was read.
    const struct {
        std::string_view name;
        std::function<void()> make;
        const std::string& read;
        int warnings;
    } cases[] = {
        {"sound", [&] { ASSERT_EQ(Files::Write(own, bold), ""); }, bold, 0},
        {"missing", [] {}, regular, 0},
        {"noise", [&] { ASSERT_EQ(Files::Write(own, std::string(4096, '\x5A')), ""); }, regular, 1},
        {"cut short", [&] { ASSERT_EQ(Files::Write(own, bold.substr(0, bold.size() / 2)), ""); }, regular, 1},
        {"pictures alone", [&] { ASSERT_EQ(Files::Write(own, BitmapFont), ""); }, regular, 1},
        {"a folder", [&] { std::filesystem::create_directories(own); }, regular, 1},
        {"a link out", [&] { std::filesystem::create_symlink(elsewhere.Path() / "tudji.ttf", own); }, regular, 1},
    };
    for (const auto& [name, make, read, warnings] : cases) {
        // Clears what the last case left, be it a file, a folder or a link, so that the next one
        // can be made in its place.
        std::filesystem::remove_all(data.Path() / "Fonts");
        std::filesystem::create_directories(data.Path() / "Fonts");
        make();
        int told = 0;
        // Subscribed anew in each round, so the count starts from zero and covers this case alone.
        const Subscription counter = Log::Subscribe([&](LogLevel level, auto) { told += level == LogLevel::Warning; });
        // Compared inside EXPECT_TRUE so that a failure does not print two whole font files.
        EXPECT_TRUE(Font::ReadFile("DejaVuSans.ttf") == read) << name;
        EXPECT_EQ(told, warnings) << name;
    }
}

}  // namespace
}  // namespace mt
