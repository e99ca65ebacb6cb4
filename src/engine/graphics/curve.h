#pragma once

#include <vector>

#include "engine/base/color.h"

namespace mt {

template <class T>
struct CurveKey {
    float time;
    T value;
};

/// Keys in order of time, joined by straight lines and level beyond the ends: `{{0, 0.6f}, {0.3f, 1}, {1, 0}}`.
template <class T>
using Curve = std::vector<CurveKey<T>>;

template <class T>
T Evaluate(const Curve<T>& curve, float time, T whenEmpty) {
    if (curve.empty()) return whenEmpty;
    size_t next = 0;
    while (next + 1 < curve.size() && curve[next].time < time) ++next;
    const CurveKey<T>& before = curve[next > 0 ? next - 1 : 0];
    return Lerp(before.value, curve[next].value, InverseLerp(before.time, curve[next].time, time));
}

}  // namespace mt
