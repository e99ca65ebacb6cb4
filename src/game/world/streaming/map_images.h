#pragma once

#include <memory>
#include <optional>
#include <stop_token>

#include "engine/base/concurrent_queue.h"
#include "game/world/generation/map_painter.h"

namespace mt {

/// The two pictures behind the map, painted on workers: the whole world, once, and the region around the player, again
/// whenever he has moved far. Both are laid out as `PaintMap` says, and are null until they are ready.
class MapImages {
public:
    /// Starts on the picture of the world.
    MapImages(std::shared_ptr<const WorldLayout> world, int pixels);
    ~MapImages() { _stop.request_stop(); }

    /// Once a frame.
    void Update(Vec3 center);

    const TexturePtr& WorldTexture() const { return _worldTexture; }
    const TexturePtr& RegionTexture() const { return _regionTexture; }
    /// What `RegionTexture` shows.
    Rect RegionArea() const { return _regionArea; }

private:
    struct Painting {
        MapSheet sheet;
        Bitmap bitmap;  ///< Empty when it failed.
    };

    void Commission(const MapSheet& sheet);
    void Hang(Painting& painting);

    std::shared_ptr<const WorldLayout> _world;
    int _pixels;
    std::shared_ptr<ConcurrentQueue<Painting>> _finished = std::make_shared<ConcurrentQueue<Painting>>();
    std::stop_source _stop;

    TexturePtr _worldTexture;
    TexturePtr _regionTexture;
    Rect _regionArea;
    std::optional<Vec2> _regionCenter;  ///< Of the last region asked for.
    bool _paintingRegion = false;
};

}  // namespace mt
