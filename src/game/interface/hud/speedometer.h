#pragma once

#include "engine/ui/widget.h"

namespace mt {

class Label;

/// Bottom right, while the player drives.
class Speedometer final : public Widget {
private:
    void OnAdded() override;
    void Update() override;

    Ref<Label> _reading;
};

}  // namespace mt
