/*
 * Gives nearby trees and rocks collision from two fixed pools of nodes, so none are created while
 * the player moves. The constructor makes the pools inactive; at intervals `Update` collects the
 * nearest items from the loaded chunks and `Deal` moves the pool onto them. A collider belongs to
 * no particular tree: slot i serves whichever is i-th nearest at that refresh.
 */
#include "game/world/streaming/flora_colliders.h"

#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/geometry/surface.h"
#include "game/world/streaming/chunk_streamer.h"

namespace mt {
namespace {

constexpr float RefreshSeconds = 0.25f;
// With 200 trees in reach, the 40 farthest get no collider.
constexpr int TrunkCount = 160;
constexpr int BoulderCount = 90;
// Both reaches must stay within one cell's width, since `Nearest` searches only the centre's cell
// and its neighbours.
constexpr float TreeReach = 45;
constexpr float RockReach = 50;
constexpr float TrunkRadius = 0.3f;
constexpr float TrunkHeight = 6;
constexpr Vec3 BoulderSize{2, 1.3f, 1.7f};

template <class Shape>
std::vector<Ref<Shape>> MakePool(Node& parent, int count, std::string_view name, std::string_view surface) {
    std::vector<Ref<Shape>> pool;
    for (int i = 0; i < count; ++i) {
        Node& node = parent.AddChild(name);
        // Keeps unplaced colliders out of the way until `Deal` has given them a position.
        node.SetActive(false);
        node.Add<Surface>(surface);
        pool.emplace_back(node.Add<Shape>());
    }
    return pool;
}

/// The trees or the rocks within reach, nearest first.
template <class Item>
std::vector<Item> Nearest(const ChunkStreamer& chunks, std::vector<Item> Scatter::*items, Vec3 center, float reach) {
    const auto distance = [&](const Item& item) { return FlatDistance(item.position, center); };
    std::vector<Item> near;
    for (const Cell cell : Cell::At(center).Neighbourhood()) {
        const Chunk* chunk = chunks.Find(cell);
        if (!chunk) continue;
        std::ranges::copy_if(chunk->Growth().*items, std::back_inserter(near),
                             [&](const Item& item) { return distance(item) < reach; });
    }
    // `Deal` drops what exceeds the pool, so the order decides that the farthest items go without.
    std::ranges::sort(near, {}, distance);
    return near;
}

void Fit(CapsuleCollider& trunk, const ScatteredTree& tree) {
    trunk.Owner().SetPosition(tree.position);
    // Scale widens the trunk but leaves its height: a scale of 1.5 gives a radius of 0.45 and
    // still 6 high. Raising the centre by half the height puts the foot at the tree's position.
    trunk.Resize(TrunkRadius * tree.scale, TrunkHeight, {0, TrunkHeight / 2, 0});
}

void Fit(BoxCollider& boulder, const ScatteredRock& rock) {
    boulder.Owner().SetPose(rock.position, YawRotation(rock.yaw));
    // The scale differs by axis, and the lift of the centre follows the vertical one: a scale of 2
    // there gives 0.6.
    boulder.Resize(BoulderSize * rock.scale, {0, 0.3f * rock.scale.y, 0});
}

template <class Shape, class Item>
void Deal(const std::vector<Ref<Shape>>& pool, const std::vector<Item>& items) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        // Placed before it is switched on, so a reused collider does not appear at its old spot.
        // Slots beyond the last item are switched off.
        if (i < items.size()) Fit(*pool[i], items[i]);
        pool[i]->Owner().SetActive(i < items.size());
    }
}

}  // namespace

FloraColliders::FloraColliders(Node& root)
    : _trunks(MakePool<CapsuleCollider>(root.AddChild("KolizijaStabala"), TrunkCount, "stablo", "drvo")),
      _boulders(MakePool<BoxCollider>(root.AddChild("KolizijaKamenja"), BoulderCount, "stijena", "beton")) {}

void FloraColliders::Update(const ChunkStreamer& chunks, Vec3 center) {
    _secondsToRefresh -= Clock::Delta();
    if (_secondsToRefresh > 0) return;
    // Sorting every frame would be wasted work; the price is that a newly loaded chunk's trees
    // become solid only at the next refresh.
    _secondsToRefresh = RefreshSeconds;
    Deal(_trunks, Nearest(chunks, &Scatter::trees, center, TreeReach));
    Deal(_boulders, Nearest(chunks, &Scatter::rocks, center, RockReach));
}

}  // namespace mt
