#pragma once

namespace mt {

/// The start-up that both scenes need, whichever comes first.
class Boot {
public:
    /// Loads the settings, begins a new game and starts the sound player. Only the first call does anything.
    static void EnsureInit();
};

}  // namespace mt
