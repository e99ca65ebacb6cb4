/*
 * Workers paint and the frame thread hangs: `Commission` sends a sheet off, the finished painting
 * comes back through a queue, and `Update` turns it into a texture.
 */
#include "game/world/streaming/map_images.h"

#include "engine/base/log.h"
#include "engine/base/tasks.h"
#include "game/world/generation/cells.h"
#include "game/world/generation/landscape.h"

namespace mt {
namespace {

constexpr float RegionSize = 3072;
// The region reaches 1536 from its middle, so about 636 of it is still ahead of the player when a
// new one is ordered.
constexpr float RepaintDistance = 900;

}  // namespace

MapImages::MapImages(std::shared_ptr<const WorldLayout> world, int pixels) : _world(std::move(world)), _pixels(pixels) {
    Commission({.area = Landscape::WorldRect, .size = _pixels});
}

void MapImages::Update(Vec3 center) {
    for (Painting& painting : _finished->TakeAll()) Hang(painting);
    if (_paintingRegion || (_regionCenter && Distance(ToGround(center), *_regionCenter) < RepaintDistance)) return;

    _paintingRegion = true;
    _regionCenter = Cell{RoundToInt(center.x / Cell::Size), RoundToInt(center.z / Cell::Size)}.Origin();
    Commission({.area = Rect::Around(*_regionCenter, Vec2(RegionSize)), .size = _pixels, .detailed = true});
}

void MapImages::Commission(const MapSheet& sheet) {
    // The task holds its own shares of the world and the queue and never touches `this`, so it may
    // outlive this object.
    Tasks::RunLong([world = _world, finished = _finished, stop = _stop.get_token(), sheet] {
        Painting painting{sheet, {}};
        try {
            painting.bitmap = PaintMap(*world, sheet, stop);
        } catch (const std::exception& error) {
            Log::Error("[MT] Svijet: {}", error.what());
        }
        // A failed painting is pushed too, with an empty bitmap: without it `_paintingRegion`
        // would stay set and no region would follow.
        finished->Push(std::move(painting));
    });
}

void MapImages::Hang(Painting& painting) {
    const bool isRegion = painting.sheet.detailed;
    if (isRegion) _paintingRegion = false;
    // The old picture and its area stay, and the next try waits until the player has moved on.
    if (painting.bitmap.IsEmpty()) return;
    (isRegion ? _regionTexture : _worldTexture) = ShareForDrawing(std::move(painting.bitmap), {.repeats = false});
    if (isRegion) _regionArea = painting.sheet.area;
}

}  // namespace mt
