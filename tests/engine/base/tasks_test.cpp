/*
 * Blocks forty long tasks on a latch and checks that nested parallel loops still finish meanwhile.
 */
#include "engine/base/tasks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace mt {

TEST(Tasks, BlockedLongTasksDoNotHoldUpShortOnesEvenNested) {
    std::latch release(1), finished(1);
    for (int i = 0; i < 40; ++i) Tasks::RunLong([&] { release.wait(); });
    std::atomic<int> calls = 0;
    Tasks::Run([&] {
        Tasks::ForEach(20, [&](int) { Tasks::ForEach(20, [&](int) { ++calls; }); });
        finished.count_down();
    });
    finished.wait();
    EXPECT_EQ(calls, 400);
    EXPECT_TRUE(Tasks::Busy());
    // Opened before the shutdown, since a long task still waiting here could not end.
    release.count_down();
    Tasks::Shutdown();
    EXPECT_FALSE(Tasks::Busy());
}

}  // namespace mt
