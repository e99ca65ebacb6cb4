#pragma once

#include "game/interface/kit/scrim.h"

namespace mt {

class Label;

/// Top right: what to do next, and the way there.
class ObjectivePanel final : public Scrim {
private:
    void OnAdded() override;

    void Refresh();
    /// The arrow and the distance change as the player moves, with no event to say so.
    Routine KeepFresh();

    Ref<Label> _objective;
};

}  // namespace mt
