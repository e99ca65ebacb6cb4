#pragma once

#include "engine/app/platform.h"

namespace mt {

/// A fixture's first base, so that the test runs on a phone from before anything of the fixture is made.
struct OnAPhone {
    OnAPhone() { Platform::SetKind(PlatformKind::Android); }
};

}  // namespace mt
