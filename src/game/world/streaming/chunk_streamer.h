#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "engine/base/concurrent_queue.h"
#include "game/world/streaming/chunk.h"
#include "game/world/streaming/world_budget.h"

namespace mt {

/// Keeps the chunks around a moving point loaded: nearest first, computed on workers, a few a frame.
///
/// A worker co-owns the layout that it reads and the queue that it answers into, so the streamer can go at any time.
class ChunkStreamer {
public:
    ChunkStreamer(Node& root, std::shared_ptr<const WorldLayout> world, const WorldBudget& budget);

    /// Once a frame.
    void Update(Vec3 center);
    /// Makes the nine chunks around the position solid before it returns.
    void Prewarm(Vec3 position);
    /// The ground there is solid.
    bool IsReady(Vec3 position) const;

    /// Null when it is not loaded.
    Chunk* Find(Cell cell) const;
    template <class Visitor>
    void ForEach(Visitor visit) const {
        for (const auto& [cell, chunk] : _chunks) {
            if (chunk) visit(*chunk);
        }
    }

private:
    struct Computed {
        Cell cell;
        std::optional<ChunkData> data;
    };

    static Computed Compute(const WorldLayout& world, Cell cell, const WorldBudget& budget);

    void TakeFinished(Cell center, int keptRings);
    void Load(Computed computed);
    void RequestMissing(Cell center, int rings);
    void Request(Cell cell);
    void UnloadBeyond(Cell center, int keptRings);
    ChunkFlora::Look FloraLook(Cell cell, Vec3 center) const;

    Ref<Node> _root;
    std::shared_ptr<const WorldLayout> _world;
    WorldBudget _budget;
    /// A cell whose computation failed holds no chunk, and is not tried again until it has been out of range.
    std::map<Cell, Ref<Chunk>> _chunks;
    std::set<Cell> _pending;
    std::shared_ptr<ConcurrentQueue<Computed>> _finished = std::make_shared<ConcurrentQueue<Computed>>();
};

}  // namespace mt
