#include "engine/base/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace mt {

TEST(Files, AWriteThatRunsOutOfRoomLeavesTheOldFileWholeAndNoLitter) {
    const std::filesystem::path path = Paths::User() / "slot";
    ASSERT_EQ(Files::Write(path, "old"), "");

    rlimit normal{};
    getrlimit(RLIMIT_FSIZE, &normal);
    const rlimit tight{.rlim_cur = 100, .rlim_max = normal.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const std::string error = Files::Write(path, std::string(1000, 'x'));
    setrlimit(RLIMIT_FSIZE, &normal);

    EXPECT_NE(error, "");
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Paths::User()), {}), 1);
}

}  // namespace mt
