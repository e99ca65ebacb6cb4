/*
 * Checks that a failed write leaves the old file alone, that reading is confined to regular files
 * of bounded size, and that paths, the user folder and abandoned temporaries are told apart
 * correctly. The tests work on the real file system with pipes, links, a resource limit and child
 * processes, under Paths::User() or a test data folder. The loaders of each kind of data are
 * judged by their result together with the warnings they log.
 */
#include "engine/base/files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <optional>

#include "engine/animation/model.h"
#include "engine/audio/sound_clip.h"
#include "engine/base/log.h"
#include "engine/graphics/font.h"
#include "engine/graphics/material.h"
#include "support/test_model.h"

namespace mt {
namespace {

/// Sets a variable of the environment, or unsets it when given none, and puts it back as it was when it goes.
class Variable {
public:
    Variable(const char* name, const std::optional<std::string>& value) : _name(name) {
        // The value is copied, since setting the variable anew may make the pointer from getenv
        // useless.
        if (const char* was = std::getenv(name)) _was = was;
        Set(value);
    }
    Variable(const Variable&) = delete;
    ~Variable() { Set(_was); }

private:
    void Set(const std::optional<std::string>& value) const {
        // None and an empty text differ here: the first removes the variable, the second leaves it
        // set but empty.
        value ? setenv(_name, value->c_str(), 1) : unsetenv(_name);
    }

    // Kept as a bare pointer, so the name must outlive the object, as a literal does.
    const char* _name;
    std::optional<std::string> _was;
};

}  // namespace

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileWholeAndNoLitter) {
    const std::filesystem::path path = Paths::User() / "slot";
    ASSERT_EQ(Files::Write(path, "old"), "");

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    // Only the soft limit drops, because a lowered hard limit could not be raised again without
    // privileges.
    const rlimit tight{.rlim_cur = 100, .rlim_max = normal.rlim_max};
    // Unless ignored, the signal for crossing the size limit would end the test process; now the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string error = Files::Write(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_NE(error, "");
    EXPECT_EQ(Files::Read(path), "old");
    // The one entry is the slot itself, so no temporary was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Paths::User()), {}), 1);
}

TEST(Files, OnlyRegularFilesWithinTheirReadersLimitAreRead) {
    const std::filesystem::path folder = Paths::User();
    std::filesystem::create_directories(folder / "folder");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);  // opened as a file, it would wait for a writer for ever
    std::filesystem::create_symlink("/dev/zero", folder / "endless");
    ASSERT_EQ(Files::Write(folder / "ten", "0123456789"), "");
    std::filesystem::create_symlink(folder / "ten", folder / "link");

    // The limit itself is still allowed: ten bytes are read with a limit of 10 and refused with 9.
    // A link to a regular file is followed, while the one to a device is refused.
    const struct {
        std::string name;
        size_t mostBytes;
        std::optional<std::string> content;
    } cases[] = {
        {"pipe", 100, std::nullopt},   {"endless", 100, std::nullopt}, {"folder", 100, std::nullopt},
        {"absent", 100, std::nullopt}, {"ten", 9, std::nullopt},       {"ten", 10, "0123456789"},
        {"link", 10, "0123456789"},
    };
    for (const auto& [name, mostBytes, content] : cases) {
        EXPECT_EQ(Files::Read(folder / name, mostBytes), content) << name << " " << mostBytes;
    }
}

TEST(Files, EachKindOfDataFileThatCannotBeReadGivesOneWarningThatNamesItAndSaysWhy) {
    const TestData data;
    const TemporaryFolder elsewhere;
    ASSERT_EQ(Files::Write(elsewhere.Path() / "outside", "x"), "");
    // The sizes are binary limits passed by a few bytes, 32 << 20 being 33554432. The audio one is
    // shifted as uintmax_t because 1 << 32 does not fit a 32-bit int.
    const struct {
        std::string folder;
        std::string extension;
        std::uintmax_t oversize;                             ///< Just past what a file of its kind may hold.
        std::function<bool(const std::string& name)> loads;  ///< A file of that name, without its extension.
    } kinds[] = {
        {"Likovi", ".glb", (32 << 20) + 1, [](auto& name) { return bool(LoadModel("Likovi/" + name)); }},
        {"Materijali", ".json", (1 << 20) + 1, [](auto& name) { return bool(LoadMaterial("Materijali/" + name)); }},
        {"Audio", ".wav", (std::uintmax_t{1} << 32) + 8,
         [](auto& name) { return bool(LoadSoundClip("Audio/" + name)); }},
        {"Fonts", ".ttf", (64 << 20) + 1, [](auto& name) { return !Font::ReadFile(name + ".ttf").empty(); }},
    };
    const struct {
        std::string form;
        std::string reason;
    } forms[] = {
        {"folder", "it is a folder"},
        {"pipe", "it is no regular file"},  // opened, it would wait for a writer for ever
        {"oversize", "more than"},
        {"link", "it leads out of the game's folder"},
    };
    std::vector<std::string> warnings;
    // Declared after the list it writes to, so it is gone before the list is.
    const Subscription listener = Log::Subscribe([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    for (const auto& [folder, extension, oversize, loads] : kinds) {
        for (const auto& [form, reason] : forms) {
            const std::filesystem::path path = Paths::Data() / folder / (form + extension);
            std::filesystem::create_directories(path.parent_path());
            if (form == "folder") std::filesystem::create_directory(path);
            if (form == "pipe") {
                ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
            }
            if (form == "oversize") {
                ASSERT_EQ(Files::Write(path, ""), "");
                std::filesystem::resize_file(path, oversize);  // sparse: it costs nothing
            }
            if (form == "link") std::filesystem::create_symlink(elsewhere.Path() / "outside", path);
            // Emptied once the file is laid out, so that the count covers the load alone.
            warnings.clear();
            EXPECT_FALSE(loads(form)) << path;
            ASSERT_EQ(warnings.size(), 1) << path;
            EXPECT_NE(warnings[0].find(path.string()), std::string::npos) << warnings[0];
            EXPECT_NE(warnings[0].find(reason), std::string::npos) << warnings[0];
        }
    }
}

TEST(Paths, WhatLiesWithinAFolderIsJudgedWithItsLinksFollowed) {
    const std::filesystem::path root = Paths::User();
    const std::filesystem::path data = root / "data";
    std::filesystem::create_directories(data / "Likovi");
    // Its name begins with that of the data folder, so a plain comparison of path texts would take
    // it for something within.
    std::filesystem::create_directories(root / "data2");
    ASSERT_EQ(Files::Write(root / "outside.png", "x"), "");
    std::filesystem::create_symlink(root / "outside.png", data / "Likovi" / "out.png");
    std::filesystem::create_symlink(data / "Likovi", data / "inward");

    // Parts that do not exist, such as b or missing, do not put a path outside; what counts is
    // where it ends up.
    const struct {
        std::filesystem::path path;
        bool within;
    } cases[] = {
        {data / "Likovi" / "a.png", true},
        {data / "Likovi/./b/../a.png", true},
        {data / "inward" / "a.png", true},
        {data / "Likovi" / "missing" / "a.png", true},
        {data / "Likovi" / "out.png", false},
        {data / ".." / "outside.png", false},
        {data / "Likovi/../../outside.png", false},
        {root / "data2" / "a.png", false},
        {"/etc/passwd", false},
    };
    for (const auto& [path, within] : cases) EXPECT_EQ(Paths::IsWithin(data, path), within) << path;
}

TEST(Paths, TheUserFolderIsTheSameWhereverTheGameIsStartedFrom) {
    // What the system keeps for the account: with no home folder there, nothing is kept.
    const passwd* account = getpwuid(getuid());
    const std::filesystem::path kept = account ? account->pw_dir : "";
    const std::filesystem::path ofTheAccount = kept.is_absolute() ? kept / ".local/share/morvena-trusa" : "";
    // The first absolute path wins, in the order data home, home, account. A relative or empty one
    // is passed over as if unset, since a relative folder would depend on where the game is
    // started.
    const struct {
        std::optional<std::string> dataHome, home;
        std::filesystem::path folder;
    } cases[] = {
        {"/podaci", "/home/ana", "/podaci/morvena-trusa"},
        {"podaci", "/home/ana", "/home/ana/.local/share/morvena-trusa"},
        {{}, "/home/ana", "/home/ana/.local/share/morvena-trusa"},
        {{}, {}, ofTheAccount},
        {"", "", ofTheAccount},
        {"podaci", "ana", ofTheAccount},
        {{}, ".", ofTheAccount},
    };
    for (const auto& [dataHome, home, folder] : cases) {
        // Both are put back at the end of the pass, so no case sees the variables of another.
        // User() has to look at them anew on each call for this to work.
        const Variable dataHomeIs("XDG_DATA_HOME", dataHome), homeIs("HOME", home);
        EXPECT_EQ(Paths::User(), folder) << dataHome.value_or("(none)") << ", " << home.value_or("(none)");
    }
}

TEST(Files, TemporariesOfAProcessThatEndedAreRemovedAndThoseOfARunningOneStay) {
    const pid_t ended = fork();
    // _exit skips the exit handlers and the buffered output that the child has copied from the
    // test process.
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);
    const pid_t running = fork();
    if (running == 0) {
        // Sleeps until the kill below, so that its id belongs to a live process during the
        // clean-up.
        pause();
        _exit(0);
    }
    const std::filesystem::path folder = Paths::User();
    const std::string ours = fmt::format("preferences.json.{}.tmp", getpid());
    const std::string another = fmt::format("pozicija_2.save.{}.tmp", running);
    const std::string abandoned = fmt::format("pozicija_1.save.{}.tmp", ended);
    // The last two end in .tmp but have no process id before it, so the clean-up must leave them.
    for (const std::string& name : {ours, another, abandoned, std::string("biljeska.tmp"), std::string("a.b.tmp")}) {
        ASSERT_EQ(Files::Write(folder / name, "x"), "");
    }

    Files::RemoveAbandonedTemporaries(folder);
    // Comes after the clean-up, which has to find the child alive, and before the checks, so that
    // it is gone whatever they find.
    kill(running, SIGKILL);
    waitpid(running, nullptr, 0);

    EXPECT_FALSE(Files::Exists(folder / abandoned));
    for (const std::string& name : {ours, another, std::string("biljeska.tmp"), std::string("a.b.tmp")}) {
        EXPECT_TRUE(Files::Exists(folder / name)) << name;
    }
}

}  // namespace mt
