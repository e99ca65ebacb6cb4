/*
 * Checks the exam's rules without a game: the sheet that marks the driving, and the planning of
 * its three markers. Made-up stretches of speed and distance are fed to a sheet frame by frame,
 * and the markers are planned on roads laid out by hand. Both are tables of cases, where a row's
 * expected values show on which side of a limit it lies.
 */
#include <gtest/gtest.h>

#include "game/activities/driving_school/exam_route.h"
#include "game/activities/driving_school/exam_sheet.h"
#include "support/near.h"

namespace mt {
namespace {

// A stretch of driving at one speed and one distance from the current marker. The default of 100
// is out of reach of the markers.
struct Leg {
    float seconds;
    float kmh;
    float distance = 100;
};

/// "passed", the reason for failing, or an empty text while the exam goes on.
std::string Drive(ExamSheet& sheet, const std::vector<Leg>& legs) {
    // A sixteenth is exact in binary, so the sum of frames does not drift: one second is 16
    // frames, and a leg of 0.05 is a single one.
    constexpr float Frame = 1 / 16.0f;
    for (const Leg& leg : legs) {
        for (float time = 0; time < leg.seconds; time += Frame) {
            const ExamSheet::Verdict verdict = sheet.Mark(Frame, leg.kmh, leg.distance);
            if (verdict.passed) return "passed";
            if (!verdict.failure.empty()) return std::string(verdict.failure);
        }
    }
    return "";
}

TEST(ExamSheet, MarksSpeedStopsParkingAndTime) {
    using enum ExamSheet::Stage;
    // Limits are shown by pairs of rows. At 70 km/h there is one fault after 5 seconds, three
    // after 13 and the fourth, which fails the exam, after 14. A marker is reached at 8.9 but not
    // at 9.
    const struct {
        std::string_view what;
        ExamSheet::Stage from;
        std::vector<Leg> legs;
        ExamSheet::Stage to;
        int faults = 0;
        std::string_view outcome{};
    } cases[] = {
        {"tolerated speed", FirstMarker, {{60, 62}}, FirstMarker},
        {"brief speeding wears off", FirstMarker, {{1, 70}, {1, 50}, {1, 70}}, FirstMarker},
        {"a dab on the brake does not", FirstMarker, {{1, 70}, {0.25f, 50}, {1, 70}}, FirstMarker, 1},
        {"four seconds of grace", FirstMarker, {{5, 70}}, FirstMarker, 1},
        {"three faults", FirstMarker, {{13, 70}}, FirstMarker, 3},
        {"the fourth", FirstMarker, {{14, 70}}, FirstMarker, 4, "Previše grešaka u vožnji."},
        {"short of a marker", FirstMarker, {{1, 30, 9}}, FirstMarker},
        {"first marker", FirstMarker, {{0.05f, 30, 8.9f}}, StopSign},
        {"third marker", ThirdMarker, {{1, 30, 8.9f}}, Parking},
        {"full stop", StopSign, {{1.25f, 2, 10.9f}}, ThirdMarker},
        {"stop too far off", StopSign, {{5, 0, 11}}, StopSign},
        {"two short stops", StopSign, {{1, 2, 5}, {0.1f, 5, 5}, {1, 2, 5}}, StopSign},
        {"rolling over the sign", StopSign, {{5, 8, 1}}, StopSign},
        {"passing it wide", StopSign, {{5, 40, 4}}, StopSign},
        {"running it", StopSign, {{0.05f, 20, 3}}, ThirdMarker, 1},
        {"not yet parked", Parking, {{1, 4, 1}, {1, 0, 8}}, Parking},
        {"parked", Parking, {{1, 3.9f, 7.9f}}, Parking, 0, "passed"},
        {"just in time", FirstMarker, {{480, 0}}, FirstMarker},
        {"out of time", FirstMarker, {{481, 0}}, FirstMarker, 0, "Isteklo je vrijeme ispita."},
    };
    for (const auto& [what, from, legs, to, faults, outcome] : cases) {
        SCOPED_TRACE(what);
        ExamSheet sheet;
        sheet.stage = from;
        EXPECT_EQ(Drive(sheet, legs), outcome);
        EXPECT_EQ(sheet.stage, to);
        EXPECT_EQ(sheet.faults, faults);
    }
}

/// Along x, with a point every 20 m.
Road StraightRoad(float z, int points) {
    Road road;
    // 21 points reach from x 1000 to 1400, and 6 points only to 1100.
    for (int i = 0; i < points; ++i) road.pts.push_back({1000 + 20 * i, 5, z});
    return road;
}

TEST(ExamRoute, FollowsTheNearestStreetOrRoadAndFillsUpRoundTheStart) {
    const std::vector<Road> roads{StraightRoad(0, 21), StraightRoad(500, 6)};
    // Markers on a road lie 80, 140 and 220 m along it from the point nearest the start. From 1180
    // that gives 1260, 1320 and 1400. From 1300 only 100 m are left ahead, so they run back to
    // 1220, 1160 and 1080. The short road has room for the first alone, and the others are put 45
    // m from the start, at its height.
    const struct {
        Vec3 start;
        std::vector<Vec3> markers;
    } cases[] = {
        {{5, 0, -100}, {{0, 0, -80}, {30, 0, -80}, {-30, 0, -80}}},
        {{5, 0, -141}, {{0, 0, -160}, {30, 0, -160}, {-30, 0, -160}}},
        {{5, 0, -40}, {{1080, 5, 0}, {1140, 5, 0}, {1220, 5, 0}}},
        {{1180, 0, 9}, {{1260, 5, 0}, {1320, 5, 0}, {1400, 5, 0}}},
        {{1300, 0, 9}, {{1220, 5, 0}, {1160, 5, 0}, {1080, 5, 0}}},
        {{1000, 2, 500}, {{1080, 5, 500}, {977.28f, 2, 538.84f}, {977.94f, 2, 460.78f}}},
    };
    for (const auto& [start, markers] : cases) {
        const std::vector<Vec3> planned = PlanExamMarkers(start, roads);
        ASSERT_EQ(planned.size(), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Near(planned[i], markers[i], 0.02f)) << start.x << ", " << start.z;
    }
    // With no roads at all, the first marker is 45 m from the start as well.
    EXPECT_TRUE(Near(PlanExamMarkers({}, {}).at(0), {45, 0, 0}));
}

}  // namespace
}  // namespace mt
