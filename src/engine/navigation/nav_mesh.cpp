/*
 * Bakes the colliders of a region into tiles of walkable ground, and bakes tiles again where
 * obstacles come and go. `Prepare` freezes the shapes in a baker and marks all tiles stale.
 * `TakeStaleTiles` moves those marks, with the present holes, into a job, which runs either across
 * all cores at once or on a few workers. `Accept` then hands the results to the surface. Workers
 * touch the job alone, so the mesh's own fields need no lock.
 */
#include "engine/navigation/nav_mesh.h"

#include <atomic>
#include <utility>

#include "engine/base/tasks.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"

namespace mt {
namespace {

/// Few enough to leave cores for the frame and for the streaming world.
constexpr int BackgroundWorkers = 3;

bool MovesAbout(const Node& node) {
    return node.GetInParents<NavAgent>() || node.GetInParents<NavObstacle>() ||
           node.GetInParents<CharacterController>();
}

}  // namespace

/// Some tiles to bake, with all that is needed to bake them.
struct NavMesh::Job {
    std::shared_ptr<const TileBaker> baker;
    std::vector<Footprint> obstacles;
    std::vector<BakedTile> tiles;
    // Hands out tile numbers. Each fetch gives a different one, so no two workers write the same
    // element of `tiles`.
    std::atomic<int> started = 0;
    // Raised after a tile is written, so once it equals `Count()` the main thread may read the
    // results.
    std::atomic<int> finished = 0;

    int Count() const { return static_cast<int>(tiles.size()); }
    void Bake(int tile) { tiles[tile] = baker->Bake(tiles[tile].index, obstacles); }

    void Work() {
        // Each worker leaves on its first number past the end, so the counter overshoots: 5 tiles
        // and 3 workers leave it at 8.
        for (int tile = started++; tile < Count(); tile = started++) {
            Bake(tile);
            ++finished;
        }
    }
};

void NavMesh::Bake(const Bounds& region, const NavSettings& settings) {
    Prepare(region, settings);
    const auto job = TakeStaleTiles();
    Tasks::ForEach(job->Count(), [&](int tile) { job->Bake(tile); });
    Accept(*job);
}

void NavMesh::BakeInBackground(const Bounds& region, const NavSettings& settings) {
    Prepare(region, settings);
    StartJob();
}

std::optional<NavPlace> NavMesh::Locate(Vec3 position, float within) {
    std::optional<NavPlace> nearest;
    for (const NavMesh& mesh : All) {
        if (!mesh._surface) continue;
        const Vec3 local = mesh._surface->ToLocal(position);
        if (const auto spot = mesh._surface->Nearest(local, within)) {
            nearest = {mesh._surface, *spot};
            // Later meshes must beat this one: after a hit 2 away in a search of 5, the rest are
            // searched within 2.
            within = Distance(local, spot->position);
        }
    }
    return nearest;
}

void NavMesh::Prepare(const Bounds& region, const NavSettings& settings) {
    std::vector<WorldShape> shapes;
    for (const Collider* collider : Physics::CollidersWithin(region)) {
        if (!MovesAbout(collider->Owner())) shapes.push_back(collider->Shape());
    }
    _baker = std::make_shared<TileBaker>(settings, DBounds{region.min, region.max}, std::move(shapes));
    _surface = nullptr;
    // A job of the old baker must not reach `Accept`, or its tiles would land in the new surface.
    AbandonJob();
    // Parked things are carved out by this bake, and not by a second one a moment later.
    for (NavObstacle& obstacle : NavObstacle::All) obstacle.Step(0);
    // Marks left from the old baker may be numbers that the new one does not have.
    _staleTiles.clear();
    for (int index = 0; index < _baker->TileCount(); ++index) _staleTiles.insert(index);
}

void NavMesh::Invalidate(const Bounds& bounds) {
    if (!_baker) return;
    for (const int index : _baker->TilesAffectedBy({bounds.min, bounds.max})) _staleTiles.insert(index);
}

void NavMesh::Step() {
    // The exchange empties `_job`, so tiles that went stale during this bake can start their own
    // job in the same call.
    if (_job && _job->finished == _job->Count()) Accept(*std::exchange(_job, nullptr));
    if (!_job && !_staleTiles.empty()) StartJob();
}

std::shared_ptr<NavMesh::Job> NavMesh::TakeStaleTiles() {
    auto job = std::make_shared<Job>();
    job->baker = _baker;
    for (const int index : std::exchange(_staleTiles, {})) job->tiles.push_back({index, {}});
    for (const NavObstacle& obstacle : NavObstacle::All) {
        if (!obstacle._carved) continue;
        Footprint& footprint = job->obstacles.emplace_back();
        footprint.outline.assign(obstacle._outline.begin(), obstacle._outline.end());
        footprint.extent = {obstacle._carved->min, obstacle._carved->max};
    }
    return job;
}

void NavMesh::StartJob() {
    _job = TakeStaleTiles();
    for (int worker = 0; worker < std::min(_job->Count(), BackgroundWorkers); ++worker) {
        // The copied pointer keeps the job and its baker alive even if the mesh is destroyed
        // first.
        Tasks::Run([job = _job] { job->Work(); });
    }
}

/// Its workers finish the tiles that they are on, and find no more.
void NavMesh::AbandonJob() {
    if (const auto job = std::exchange(_job, nullptr)) job->started = job->Count();
}

void NavMesh::Accept(Job& job) {
    // Made even when all the tiles turn out empty, since `IsReady` goes by it.
    if (!_surface) _surface = std::make_shared<NavSurface>(*_baker);
    for (BakedTile& tile : job.tiles) _surface->SetTile(std::move(tile));
}

}  // namespace mt
