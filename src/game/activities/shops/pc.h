#pragma once

namespace mt {

/// The computer in every home: food delivery, theory practice, goals, news and, on Android, the advert choices. Each
/// page is a window of the HUD that leads back to the start page.
class Pc {
public:
    /// The start page. Without a HUD nothing opens.
    static void Open();
};

}  // namespace mt
