/*
 * Marks a practical exam from a stream of frames. `Mark` adds up the time, lets `WatchSpeed` and
 * then the current stage judge the frame, and returns the outcome. Faults and stage last between
 * frames, while the verdict is new each time. The fourth fault loses the exam, since three are
 * tolerated.
 */
#include "game/activities/driving_school/exam_sheet.h"

#include <algorithm>

#include "engine/base/text.h"

namespace mt {
namespace {

constexpr float TimeLimit = 480;
constexpr float MarkerReach = 9;

/// The limit is 50, but the instructor is lenient.
constexpr float ToleratedKmh = 62;
constexpr float SpeedingSeconds = 1.2f;
constexpr float GraceSeconds = 4;

constexpr float StopReach = 11;
constexpr float StandingKmh = 3;
constexpr float StopSeconds = 1.2f;
constexpr float RunThroughReach = 4;
constexpr float RunThroughKmh = 12;

constexpr float ParkingReach = 8;
constexpr float ParkedKmh = 4;

}  // namespace

void ExamSheet::SetOff() {
    stage = FirstMarker;
    _elapsed = 0;
}

ExamSheet::Verdict ExamSheet::Mark(float seconds, float kmh, float distance) {
    _elapsed += seconds;
    if (_elapsed > TimeLimit) return {.failure = "Isteklo je vrijeme ispita."};

    Verdict verdict;
    WatchSpeed(seconds, kmh, verdict);
    if (faults > FaultsAllowed) {
        verdict.failure = "Previše grešaka u vožnji.";
    } else if (stage == Parking) {
        verdict.passed = kmh < ParkedKmh && distance < ParkingReach;
    } else if (stage == StopSign) {
        WatchStop(seconds, kmh, distance, verdict);
    } else if (distance < MarkerReach) {
        stage = stage == FirstMarker ? StopSign : Parking;
    }
    return verdict;
}

void ExamSheet::WatchSpeed(float seconds, float kmh, Verdict& verdict) {
    _grace -= seconds;
    if (kmh <= ToleratedKmh) {
        _speeding = std::max(0.0f, _speeding - seconds);
        return;
    }
    _speeding += seconds;
    // Grace holds back the fault but not the count of seconds. At a steady 70 km/h the first fault
    // comes after just over 1.2 s and the next about 4 s later.
    if (_speeding <= SpeedingSeconds || _grace > 0) return;
    _speeding = 0;
    _grace = GraceSeconds;
    Fault(fmt::format("Uspori! Ograničenje je 50, voziš {}.", Text::Fixed(kmh, 0)), verdict);
}

void ExamSheet::WatchStop(float seconds, float kmh, float distance, Verdict& verdict) {
    if (distance >= StopReach) return;
    // Any frame at 3 km/h or more starts the count again, so only one unbroken halt will do.
    _standing = kmh < StandingKmh ? _standing + seconds : 0;
    if (_standing > StopSeconds) {
        _standing = 0;
        verdict.remarks.emplace_back("Dobro, tako se staje na STOP-u. Nastavi.");
        // Halting and running through both move the stage on, so the sign is judged only once.
        stage = ThirdMarker;
    } else if (kmh > RunThroughKmh && distance < RunThroughReach) {
        Fault("Nisi stao/la na STOP znaku!", verdict);
        stage = ThirdMarker;
    }
}

void ExamSheet::Fault(std::string_view what, Verdict& verdict) {
    ++faults;
    verdict.remarks.push_back(fmt::format("{} (greška {}/{})", what, faults, FaultsAllowed));
}

}  // namespace mt
