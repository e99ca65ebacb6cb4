#pragma once

#include "engine/base/math.h"

namespace mt::assets {

/// 0 at `from`, 1 at `to` and smooth between them; `from` may be the larger.
inline float Ramp(float from, float to, float value) {
    return SmoothStep((value - from) / (to - from));
}

}  // namespace mt::assets
