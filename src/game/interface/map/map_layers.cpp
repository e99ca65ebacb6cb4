#include "game/interface/map/map_layers.h"

#include "engine/ui/painter.h"
#include "game/interface/map/map_data.h"

namespace mt {
namespace {

constexpr Color UnpaintedGround{0.3f, 0.36f, 0.26f};
/// In line widths. It closes the gap on the outside of a bend.
constexpr float JointOverlap = 0.3f;

struct Sheet {
    Rect ground;
    TexturePtr texture;  ///< Null while it is being made.
};

/// Draws only the part in sight: close up, a whole sheet would be tens of thousands of pixels wide.
void DrawSheet(const Painter& metres, Vec2 center, const Sheet& sheet, Rect inSight) {
    const Rect part = sheet.ground.Common(inSight);
    const auto uv = [&](Vec2 ground) { return (sheet.ground.Max() - ground) / sheet.ground.Size(); };
    metres.Picture(Rect::Between(center - part.Max(), center - part.Min()), sheet.texture,
                   sheet.texture ? Colors::White : UnpaintedGround, Rect::Between(uv(part.Max()), uv(part.Min())));
}

}  // namespace

void MapLayer::OnAdded() {
    Widget::OnAdded();
    Stretch();
}

void MapPicture::Draw(Painter& painter) {
    Painter metres = painter;
    metres.placement =
        painter.placement * Placement{LaidOutSize() / 2.0f, MapFrame::Turned({frame.scale, 0}, -frame.heading)};
    const Rect inSight = Rect::Around(frame.center, Vec2(Length(LaidOutSize()) / frame.scale));

    DrawSheet(metres, frame.center, {MapData::World(), MapData::WorldTex()}, inSight);
    for (const Sheet& detail :
         {Sheet{MapData::RegionRect(), MapData::RegionTex()}, {MapData::Hub, MapData::Snapshot}}) {
        if (detail.texture) DrawSheet(metres, frame.center, detail, inSight);
    }
}

void RouteLine::Draw(Painter& painter) {
    const std::vector<Vec3>& route = MapData::Route();
    const Color color = MapData::RouteToWaypoint() ? MapData::RouteWaypoint : MapData::RouteObjective;
    const float overlap = JointOverlap * _width;
    Painter along = painter;
    for (size_t i = 1; i < route.size(); ++i) {
        const Vec2 from = frame.ToView(route[i - 1]);
        const Vec2 to = frame.ToView(route[i]);
        along.placement = painter.placement * Placement{LaidOutSize() / 2.0f + from, Normalized(to - from)};
        along.Picture({-overlap, -_width / 2, Distance(from, to) + 2 * overlap, _width}, nullptr, color);
    }
}

}  // namespace mt
