#pragma once

// The layers that both maps are made of. Each covers its parent and draws straight from `MapData`, so a picture or a
// route that arrives later simply appears.

#include "engine/ui/widget.h"
#include "game/interface/map/map_frame.h"

namespace mt {

class MapLayer : public Widget {
public:
    MapFrame frame;

protected:
    void OnAdded() override;
};

/// The pictures of the world, of the region around the player and of the hub, one over the other.
class MapPicture final : public MapLayer {
    void Draw(Painter& painter) override;
};

class RouteLine final : public MapLayer {
public:
    explicit RouteLine(float width) : _width(width) {}

private:
    void Draw(Painter& painter) override;

    float _width;
};

}  // namespace mt
