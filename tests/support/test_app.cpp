/*
 * Runs the application in whole frames of `FrameSeconds`; the timed runs are turned into calls of
 * `Step`.
 */
#include "support/test_app.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"

namespace mt {

TestApp::TestApp(Output output, Int2 size) : _application({.output = output, .size = size, .step = FrameSeconds}) {}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) _application.Step();
}

void TestApp::RunFor(float seconds) {
    Step(RoundToInt(seconds / FrameSeconds));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is checked before each frame, so one that already holds costs none, and once
    // more at the end. The default 10 seconds allow 500 frames.
    for (int left = RoundToInt(mostSeconds / FrameSeconds); left > 0 && !condition(); --left) Step();
    return condition();
}

void TestApp::Screenshot(const std::filesystem::path& png) {
    EXPECT_EQ(Capture().SavePng(png), "");
}

FrameStats TestApp::Stats() const {
    return _application.Graphics()->Stats();
}

}  // namespace mt
