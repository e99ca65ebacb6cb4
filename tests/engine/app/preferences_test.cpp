/*
 * Checks what preferences keep across a flush and a reload, how a flush meets a file that changed
 * on disk, and what becomes of damaged or half-written files. The tests reach the store through
 * Preferences and its folder through Files, with Reload taking the place of a new run.
 */
#include "engine/app/preferences.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "support/test_app.h"

namespace mt {

TEST(Preferences, WhatAKilledRunLeftHalfWrittenIsGoneOnceTheNextStarts) {
    const pid_t killed = fork();
    if (killed == 0) _exit(0);
    // Once reaped, the child's id no longer belongs to a process, so the file named after it
    // counts as abandoned.
    waitpid(killed, nullptr, 0);
    const std::filesystem::path halfWritten = Paths::User() / fmt::format("preferences.json.{}.tmp", killed);
    ASSERT_EQ(Files::Write(halfWritten, "{\"fps\":"), "");
    const TestApp nextRun;
    EXPECT_FALSE(Files::Exists(halfWritten));
}

TEST(Preferences, KeepTheirValuesAndTypesBetweenRuns) {
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("whole", 1);
    Preferences::SetText("name", "Žirko\n\"|");
    Preferences::Flush();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 1);
    EXPECT_EQ(Preferences::GetText("name"), "Žirko\n\"|");
    // A float is not read as an int even when it is whole, but an int is read as a float.
    EXPECT_EQ(Preferences::GetInt("whole", 7), 7);
    EXPECT_EQ(Preferences::GetFloat("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("name", 7), 7);
}

TEST(Preferences, WritingLeavesWhatAnotherProcessHasStoredMeanwhile) {
    Preferences::SetInt("shared", 1);
    Preferences::Flush();
    Preferences::SetInt("ours", 2);
    // Only "ours" was set since the last flush, so 2 replaces 6, while "shared" stays 5 although
    // this process once stored 1.
    ASSERT_EQ(Files::Write(Paths::User() / "preferences.json", R"({"shared": 5, "ours": 6, "theirs": 7})"), "");
    Preferences::Flush();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("shared"), 5);
    EXPECT_EQ(Preferences::GetInt("ours"), 2);
    EXPECT_EQ(Preferences::GetInt("theirs"), 7);
}

TEST(Preferences, ADamagedFileGivesTheDefaultsAndIsKeptAside) {
    // The closing brace is missing, so not even the legible 3 is used.
    ASSERT_EQ(Files::Write(Paths::User() / "preferences.json", R"({"count": 3)"), "");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("count", 7), 7);
    EXPECT_EQ(Files::Read(Paths::User() / "preferences.json.damaged"), R"({"count": 3)");
}

}  // namespace mt
