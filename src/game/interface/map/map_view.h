#pragma once

#include "engine/ui/image.h"
#include "game/interface/map/map_frame.h"

namespace mt {

class MapLayer;
class MapMarkers;

/// The full map, which fills the HUD's map window. It is dragged and zoomed, and a click on it sets or removes the
/// waypoint. Each opening starts afresh, centred on the player.
class MapView final : public Image {
public:
    MapView();

    /// At 1, the whole of `MapData::World` fits the view.
    float Zoom() const { return _zoom; }
    /// Keeps the ground under `around` in place. View points are as in `MapFrame`.
    void ZoomBy(float factor, Vec2 around = {});
    void CenterOnPlayer();
    Vec2 ToView(Vec3 world) const { return _frame.ToView(world); }

    static void RemoveWaypoint();

private:
    void Start() override { Run(Load()); }
    void LateUpdate() override;
    bool OnDrag(const PointerEvent& event) override;
    bool OnWheel(const PointerEvent& event) override;
    bool OnClick(const PointerEvent& event) override;

    Routine Load();
    void SetZoom(float zoom);
    /// Stops short of losing the picture.
    void CenterOn(Vec2 ground);
    Vec2 ViewPointOf(const PointerEvent& event) { return ToLocal(event.position) - Size() / 2.0f; }

    MapFrame _frame;
    float _zoom = 1;
    Ref<MapLayer> _picture;  ///< Empty while the map is loading.
    Ref<MapMarkers> _markers;
};

}  // namespace mt
