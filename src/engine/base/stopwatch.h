#pragma once

#include <chrono>

namespace mt {

/// Measures the time that really passes, whatever the game's clock does.
class Stopwatch {
public:
    void Restart() { _start = std::chrono::steady_clock::now(); }
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace mt
