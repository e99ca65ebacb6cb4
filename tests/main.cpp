#include <gtest/gtest.h>

#include "engine/app/platform.h"
#include "engine/base/files.h"
#include "engine/base/tasks.h"
#include "engine/scene/scene.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const mt::TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
    mt::Platform::FixTickCount(1);  // The same passers-by in every run.

    const int result = RUN_ALL_TESTS();
    mt::Scene::Shutdown();
    mt::Tasks::Shutdown();
    return result;
}
