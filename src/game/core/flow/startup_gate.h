#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/base/registry.h"
#include "engine/scene/component.h"

namespace mt {

class Overlay;

/// A question that covers the whole screen until it is answered. While one shows, time stands still, the cursor is
/// free, and neither the player nor the HUD reads a key.
class StartupGate : public Component {
public:
    static bool IsShowing() { return !Showing.IsEmpty(); }

protected:
    static constexpr Color BodyColor{0.92f, 0.9f, 0.86f};

    void Show();
    /// Lets the game go on, and removes the gate.
    void Dismiss();

    /// Every frame while it shows, on a screen that is about 1080 units high.
    virtual void Draw(Overlay& overlay) = 0;

private:
    static inline Registry<StartupGate> Showing;

    void Update() override;
    void OnDisable() override { Showing.Remove(*this); }

    float _timeScaleBefore = 1;
};

}  // namespace mt
