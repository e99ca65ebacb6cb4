#pragma once

#include "engine/scene/component.h"

namespace mt {

class Widget;

/// Fades a widget and all on it after a while, then removes it. It counts real time, so a pause does not hold it.
class FadeOut final : public Component {
public:
    static FadeOut& Create(Widget& widget, float delay = 4, float duration = 1);

    float delay = 4;
    float duration = 1;

private:
    void Update() override;

    float _elapsed = 0;
};

}  // namespace mt
