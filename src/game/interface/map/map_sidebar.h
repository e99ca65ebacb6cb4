#pragma once

#include "engine/ui/image.h"

namespace mt {

class Label;
class MapView;

/// The column at the full map's right edge: the legend, the facts of the journey, the buttons and fast travel. The
/// legend scrolls in the room that the rest leaves, and gives that up to the list of places to travel to.
class MapSidebar final : public Image {
public:
    /// Canvas units: its width, and its distance from the map's edges.
    static constexpr float Width = 240, Margin = 10;

    explicit MapSidebar(MapView& map);

private:
    void OnAdded() override;
    void LateUpdate() override;
    // What happens on the bar is not meant for the map beneath it.
    bool OnClick(const PointerEvent& /*event*/) override { return true; }
    bool OnDrag(const PointerEvent& /*event*/) override { return true; }

    void BuildButtons();
    void ToggleTravel();

    Ref<MapView> _map;
    Ref<Widget> _legend, _help, _travelList;
    Ref<Label> _info;
};

}  // namespace mt
