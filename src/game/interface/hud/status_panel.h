#pragma once

#include "engine/ui/image.h"
#include "game/interface/kit/scrim.h"

namespace mt {

class Label;

/// Top left: the hero's name, his health, stamina and energy, and his level and money.
class StatusPanel final : public Scrim {
private:
    void OnAdded() override;
    void Update() override;

    /// Returns the fill; its parent is the track.
    Image& AddBar(Vec2 size, Color color);
    void RefreshStats();

    Ref<Image> _health;
    Ref<Image> _stamina;
    Ref<Image> _energy;
    Ref<Label> _level;
};

}  // namespace mt
