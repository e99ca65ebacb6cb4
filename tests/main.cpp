#include <gtest/gtest.h>

#include <memory>

#include "engine/base/tasks.h"
#include "engine/scene/scene.h"
#include "support/starting_state.h"

namespace {

/// Before each test is made, the process as it began.
class FromTheStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { mt::StartingState::Restore(); }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
    mt::StartingState::Remember();
    // The listeners' list takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<FromTheStart>().release());

    const int result = RUN_ALL_TESTS();
    mt::Scene::Shutdown();
    mt::Tasks::Shutdown();
    return result;
}
