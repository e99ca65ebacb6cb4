#pragma once

#include <vector>

#include "engine/base/color.h"
#include "game/interface/map/map_layers.h"

namespace mt {

/// Everything that lies on the full map's picture: names, businesses, friends, items, the route and its ends. It
/// shows what there was when it was made, on the map beside the sidebar only, and names over the route.
class MapMarkers final : public MapLayer {
public:
    static constexpr Color ItemColor{0.95f, 0.85f, 0.3f};

    /// Puts everything where `frame` says.
    void Arrange(float zoom);

private:
    /// Something fixed, which shows from a certain zoom on.
    struct Landmark {
        Ref<Widget> widget;
        Vec3 position;
        float leastZoom;
    };
    /// It follows its subject for as long as that is active.
    struct Blip {
        Ref<Widget> widget;
        Ref<Component> subject;
    };

    void OnAdded() override;
    /// Left of the sidebar, whose shade would not hide what lay beneath it.
    Rect ClipArea() const override;
    void NameAreas();
    void NameTowns();
    void MarkBusinesses();
    void MarkFriends();
    void MarkItems();
    void MarkRoute();
    void MarkEnds();
    /// Hides the widget when there is no position, or when that is far out of sight.
    void Place(Widget& widget, const std::optional<Vec3>& position);

    std::vector<Landmark> _labels;
    std::vector<Blip> _blips;
    Ref<MapLayer> _route;
    Ref<Widget> _goal, _waypoint, _me;
};

}  // namespace mt
