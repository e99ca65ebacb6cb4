#pragma once

#include <vector>

#include "engine/ui/widget.h"
#include "game/interface/map/map_frame.h"

namespace mt {

class Image;
class Label;
class MapLayer;
class PlayerController;

/// The round map in the HUD's corner: the player's surroundings, turned so that the way he looks is up.
class Minimap final : public Widget {
public:
    static constexpr float Radius = 105;
    /// On a desktop, what shares the bottom edge of the screen with the minimap keeps this far from its left edge,
    /// clear of the minimap's frame and of its place name, in canvas units.
    static constexpr float DesktopReach = 250;

    static Minimap& Create(Widget& hudRoot) { return hudRoot.Add<Minimap>("Minimapa"); }

    /// From the centre to the rim. It opens up in the open world, and further at the wheel.
    float MetersVisible() const { return _metersVisible; }

private:
    void OnAdded() override;
    void LateUpdate() override;

    void BuildMarkers();
    void Follow(const PlayerController& player);
    void MarkCharacters(Vec3 playerPosition);
    void MarkDestination();
    /// Dots are made as they are needed and then kept.
    Image& Pool(size_t index);
    /// Where the position lies on the disc, or else the point in its direction that is `margin` inside the rim.
    Vec2 OnDisc(Vec3 position, float margin) const;

    MapFrame _frame;
    float _metersVisible = 0;
    Ref<MapLayer> _picture, _route;
    Ref<Widget> _dots, _goal, _waypoint, _north, _me;
    std::vector<Ref<Image>> _pool;
    Ref<Label> _street;
};

}  // namespace mt
