#pragma once

#include "engine/ui/widget.h"

namespace mt {

/// A soft-edged shade behind its children, which keeps text readable over a bright scene and is lost in a dark one.
class Scrim : public Widget {
protected:
    void Draw(Painter& painter) override;
};

}  // namespace mt
