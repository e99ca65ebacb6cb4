// Whatever happens to a save on its way to the disk, the slot keeps the game that it held. Each mishap befalls a child
// process.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "engine/app/preferences.h"
#include "engine/base/files.h"
#include "game/core/state/game_state.h"
#include "support/messages.h"

namespace mt {
namespace {

namespace fs = std::filesystem;

constexpr int Slot = 1;
constexpr int OldMoney = 111;
constexpr int NewMoney = 222;
constexpr int Refused = 3;  ///< The child's exit code.

class SaveMishaps : public testing::Test {
protected:
    SaveMishaps() {
        GameState::NewGame();
        GameState::Money = OldMoney;
        EXPECT_TRUE(GameState::Save(Slot, {}, 0));
        GameState::Money = NewMoney;
    }

    [[noreturn]] static void SaveAndExit() { _exit(GameState::Save(Slot, {}, 0) ? 0 : Refused); }

    /// Lets the process write only so many bytes of a file, and tells the handler when it tries for more.
    static void LimitFiles(rlim_t bytes, sighandler_t handler) {
        const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
        std::signal(SIGXFSZ, handler);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    /// No folder is closed to root.
    static void GiveUpRoot() {
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 && setuid(Nobody) != 0) std::abort();
    }

    /// An account that the system does not know, with no home folder in its environment, started in `folder`.
    static void BecomeAnAccountWithNoHome(const fs::path& folder) {
        uid_t unknown = 40000;
        while (getpwuid(unknown)) ++unknown;
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        if (chdir(folder.c_str()) != 0 || setuid(unknown) != 0) std::abort();
    }

    /// Refused when the save is refused with the game's message while a preference lasts for the run.
    [[noreturn]] static void SaveAndChooseAndExit() {
        const Messages heard;
        Preferences::SetInt("proba", 5);
        Preferences::Flush();
        const bool kept = Preferences::GetInt("proba") == 5;
        const bool refused = !GameState::Save(Slot, {}, 0) && heard.Heard("Greška: nije moguće sačuvati igru.");
        _exit(kept && refused ? Refused : 0);
    }

    static rlim_t SlotBytes() { return fs::file_size(GameState::SlotPath(Slot)); }
    static int SavedMoney() { return GameState::ReadSlot(Slot).data.value_or(SaveData{}).money; }
};

TEST_F(SaveMishaps, AKillAtAnyPointOfTheWritingLeavesTheOldGame) {
    for (const rlim_t written : {rlim_t{0}, SlotBytes() / 2, SlotBytes() - 1}) {
        const auto killed = [](int) { std::raise(SIGKILL); };
        EXPECT_EXIT((LimitFiles(written, killed), SaveAndExit()), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EQ(SavedMoney(), OldMoney) << written;
    }
    EXPECT_TRUE(GameState::Save(Slot, {}, 0));
    EXPECT_EQ(SavedMoney(), NewMoney);
}

TEST_F(SaveMishaps, AFullDiskRefusesTheSaveAndLeavesTheOldGame) {
    EXPECT_EXIT((LimitFiles(SlotBytes() / 2, SIG_IGN), SaveAndExit()), testing::ExitedWithCode(Refused), "");
    EXPECT_EQ(SavedMoney(), OldMoney);
}

TEST_F(SaveMishaps, AReadOnlyFolderRefusesTheSaveAndLeavesTheOldGame) {
    fs::permissions(Paths::User().parent_path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(Paths::User(), fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_EXIT((GiveUpRoot(), SaveAndExit()), testing::ExitedWithCode(Refused), "");
    EXPECT_EQ(SavedMoney(), OldMoney);
    fs::permissions(Paths::User(), fs::perms::owner_write, fs::perm_options::add);
}

TEST_F(SaveMishaps, WithNoHomeFolderTheSaveIsRefusedAndNothingIsWrittenWhereTheGameWasStarted) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can become an account that the system does not know.";
    const TemporaryFolder started;
    fs::permissions(started.Path(), fs::perms::all);  // open to anybody, so that a stray write would land there
    EXPECT_EXIT((BecomeAnAccountWithNoHome(started.Path()), SaveAndChooseAndExit()), testing::ExitedWithCode(Refused),
                "");
    EXPECT_TRUE(fs::is_empty(started.Path()));
    EXPECT_EQ(SavedMoney(), OldMoney);
}

}  // namespace
}  // namespace mt
