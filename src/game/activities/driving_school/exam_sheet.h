#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mt {

/// The instructor's marking of a practical exam, from the car's speed and its distance to the next marker.
class ExamSheet {
public:
    /// From `FirstMarker` on, stage n heads for point n - 1 of the route.
    enum Stage { Boarding, FirstMarker, StopSign, ThirdMarker, Parking };

    /// What one frame brought.
    struct Verdict {
        std::vector<std::string> remarks{};
        std::string_view failure{};  ///< The reason, if the exam is lost.
        bool passed = false;
    };

    static constexpr int FaultsAllowed = 3;

    Stage stage = Boarding;
    int faults = 0;

    /// The candidate has got in: the clock starts.
    void SetOff();
    /// Once a frame after `SetOff`. It may move `stage` on.
    Verdict Mark(float seconds, float kmh, float distance);

private:
    void WatchSpeed(float seconds, float kmh, Verdict& verdict);
    void WatchStop(float seconds, float kmh, float distance, Verdict& verdict);
    void Fault(std::string_view what, Verdict& verdict);

    float _elapsed = 0;
    float _speeding = 0;  ///< Seconds above the tolerated speed, less those below it since.
    float _standing = 0;
    float _grace = 0;  ///< Seconds before speeding can be held against him again.
};

}  // namespace mt
