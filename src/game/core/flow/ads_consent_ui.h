#pragma once

#include "game/core/flow/startup_gate.h"

namespace mt {

/// Asks once, on Android and after the age gate, which adverts the player will have.
class AdsConsentUi final : public StartupGate {
public:
    /// Adds nothing when there is nothing to ask.
    static void Create(Node& host);

private:
    Routine ShowWhenTheGameRuns();
    void Draw(Overlay& overlay) override;
};

}  // namespace mt
