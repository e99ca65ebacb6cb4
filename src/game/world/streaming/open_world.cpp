/*
 * Ties the immutable layout to the part of the world that is in the scene. Each frame a centre is
 * chosen, the chunks around it are updated, and the builder, colliders, towns and maps follow in
 * that order, since the later ones read what the chunks and the builder have just done. Fog, light
 * and sight then follow the distance from the hub, and the traveller is held inside the edge.
 * Questions about the land go to the layout and work at any distance, while those about trees and
 * rocks see loaded chunks only.
 */
#include "game/world/streaming/open_world.h"

#include "engine/app/heap.h"
#include "engine/base/log.h"
#include "engine/base/stopwatch.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "game/activities/jobs/jobs.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/enemies/enemy.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/places/interiors/interior.h"
#include "game/world/atmosphere/atmosphere.h"
#include "game/world/generation/routing.h"
#include "game/world/generation/world_noise.h"
#include "game/world/streaming/chunk_streamer.h"
#include "game/world/streaming/flora_colliders.h"
#include "game/world/streaming/live_towns.h"
#include "game/world/streaming/map_images.h"
#include "game/world/streaming/town_builder.h"

namespace mt {
namespace {

constexpr float HubSight = 300;
constexpr float WorldEdge = 11900;
constexpr float EdgeRebound = -0.3f;
constexpr double EdgeMessageSeconds = 6;
constexpr float ArrivalDrop = 0.3f;
/// After coming home, the hub's surroundings have replaced the country's by then.
constexpr float HomecomingSeconds = 4;

/// The corners of a walk through the hub, without its start; none where the navigation mesh knows no way.
std::vector<Vec3> WalkToExit(Vec3 from, Vec3 exit) {
    const std::optional<Vec3> start = Navigation::Nearest(from, 4);
    const std::optional<Vec3> goal = Navigation::Nearest(exit, 8);
    // `Route` then goes straight from its start to the first point of the road.
    if (!start || !goal) return {};
    std::vector<Vec3> corners = Navigation::FindPath(*start, *goal).corners;
    // The first corner is the start, which `Route` has already put in its list.
    if (!corners.empty()) corners.erase(corners.begin());
    return corners;
}

}  // namespace

struct OpenWorld::Streaming {
    Streaming(Node& root, const std::shared_ptr<const WorldLayout>& layout)
        : chunks(root, layout, budget),
          builder(layout, budget),
          colliders(root),
          towns(root, layout, budget),
          maps(layout, budget.mapPixels) {}

    // Must stay the first member: the others are initialised from it, and members are initialised
    // in the order of their declaration.
    const WorldBudget budget = Settings::IsMobile() ? MobileWorld : DesktopWorld;
    ChunkStreamer chunks;
    TownBuilder builder;
    FloraColliders colliders;
    LiveTowns towns;
    MapImages maps;
    bool awayFromHub = false;
};

OpenWorld& OpenWorld::Create(Node& parent) {
    return parent.AddChild("OtvoreniSvijet").Add<OpenWorld>();
}

OpenWorld::OpenWorld() = default;
OpenWorld::~OpenWorld() = default;

void OpenWorld::OnAdded() {
    I = this;
    const Stopwatch stopwatch;
    _layout = WorldLayout::Generate();
    Log::Info("[MT] Otvoreni svijet: {} naselja, {} puteva ({:.0f} km), {:.0f} ms", Towns().size(),
              std::ranges::count(Roads(), false, &Road::street), RoadKm(), stopwatch.Milliseconds());
    // Needs the finished layout, which every streaming part but the colliders is given.
    _streaming = std::make_unique<Streaming>(Owner(), _layout);
}

void OpenWorld::Update() {
    PlayerController* player = GameController::Player();
    if (!player) return;
    // Indoors the streaming stays around `ReturnPos`, so the country outside is still there when
    // the player comes out. Jobs and the edge wait meanwhile.
    const Vec3 center = Interior::Inside ? Interior::ReturnPos : player->Position();
    if (!Interior::Inside) Jobs::Tick(*player);
    StreamAround(center);
    ClearTheAir(center, *player);
    if (!Interior::Inside) KeepOnTheIsland(*player);
}

/// Away from the hub the fog thins, the night brightens and one sees farther.
void OpenWorld::ClearTheAir(Vec3 center, PlayerController& player) const {
    const float openness = WNoise::Smooth(-20, 350, HubDist(center.x, center.z));
    Atmosphere::FogScale = 1 - _streaming->budget.fogThinning * openness;
    Atmosphere::WorldLight = openness;
    // Sight runs from 300 at openness 0 to 300 plus the budget's `addedSight` at openness 1.
    if (player.cam) player.cam->farPlane = HubSight + _streaming->budget.addedSight * openness;
}

void OpenWorld::KeepOnTheIsland(PlayerController& player) {
    // A driver trails his vehicle by a step: going by him, it would be turned round more than once.
    Drivable* vehicle = player.driving.Get();
    Node& traveller = vehicle ? vehicle->Owner() : player.Owner();
    const Vec3 position = traveller.Position();
    const Vec3 allowed(Clamp(position.x, -WorldEdge, WorldEdge), position.y, Clamp(position.z, -WorldEdge, WorldEdge));
    // Inside the edge the clamp returns the very same numbers, so the exact comparison holds.
    if (allowed == position) return;

    traveller.SetPosition(allowed);
    // Leaving at 20 he comes back at 6. The whole velocity is turned, its sideways and vertical
    // parts too.
    if (vehicle) vehicle->rb->SetVelocity(vehicle->rb->Velocity() * EdgeRebound);
    // Only the message is rationed to one in six seconds; the position is corrected every time.
    if (Clock::PreciseTime() <= _nextEdgeMessage) return;
    _nextEdgeMessage = Clock::PreciseTime() + EdgeMessageSeconds;
    GameState::Say("Dalje je samo otvoreno more. Vrati se na kopno.");
}

std::vector<Vec3> OpenWorld::Route(Vec3 from, Vec3 to) const {
    const std::optional<RoadRoute> drive = FindRoadRoute(*_layout, from, to);
    if (!drive) return {};
    std::vector<Vec3> points{from};
    // The list is built in travelling order: the start, the walk through the hub, the road, the
    // target. It is thinned last, when all the legs are in it.
    if (InHub(from)) std::ranges::copy(WalkToExit(from, drive->start), std::back_inserter(points));
    std::ranges::copy(drive->points, std::back_inserter(points));
    points.push_back(to);
    ThinRoute(points);
    return points;
}

Vec3 OpenWorld::TownTravelPoint(const Town& town) const {
    return TravelPoint(*_layout, town);
}

bool OpenWorld::FastTravel(Vec3 target, const std::string& name) {
    PlayerController* player = GameController::Player();
    if (!player) return false;
    if (player->driving) {
        GameState::Say("Izađi iz vozila za brzo putovanje.");
        return false;
    }
    // Every refusal comes before the first change, so a refused journey leaves the player where he
    // was, indoors or out.
    if (Enemy::AnyFighting()) {
        GameState::Say("Ne možeš brzo putovati dok te progone!");
        return false;
    }
    Interior::Exit(*player);
    // The ground must be solid before the teleport, or he would fall through it.
    Prewarm(target);
    // The layout knows the height everywhere. In the hub the caller's height is kept, so it has to
    // be right there.
    if (!InHub(target)) target.y = Height(target.x, target.z);
    player->Teleport(Above(target, ArrivalDrop), player->Yaw());
    GameState::Say("Brzo putovanje: " + name);
    return true;
}

void OpenWorld::Prewarm(Vec3 position) {
    _streaming->chunks.Prewarm(position);
}

bool OpenWorld::IsReady(Vec3 position) const {
    return _streaming->chunks.IsReady(position);
}

void OpenWorld::StreamAround(Vec3 center) {
    Streaming& world = *_streaming;
    // Only for a sudden arrival, as this holds the frame up until the ground is solid. In ordinary
    // walking the chunks are ready in time and it is skipped.
    if (!IsReady(center)) Prewarm(center);
    world.chunks.Update(center);
    world.chunks.ForEach([&](Chunk& chunk) {
        // Runs for the same chunks every frame; `Queue` returns at once for those it has seen. The
        // ring at exactly `propRings` still counts.
        if (chunk.Where().RingsTo(Cell::At(center)) <= world.budget.propRings) world.builder.Queue(chunk);
    });
    // Comes before the towns, which wake only while the builder is idle: a queue emptied in this
    // frame counts at once.
    world.builder.Update();
    world.colliders.Update(world.chunks, center);
    world.towns.Update(center, world.chunks, world.builder);
    world.maps.Update(center);
    // The hub needs far less memory than the open country did.
    if (std::exchange(world.awayFromHub, !InHub(center)) && InHub(center)) After(HomecomingSeconds, Heap::Trim);
}

const Town* OpenWorld::CurrentTown() const {
    // Renewed twice a second, so it can lag a little behind the player.
    return _streaming->towns.Current();
}

Node& OpenWorld::VehiclesRoot() {
    // Made on first use, and again if the old one was destroyed. It hangs from the world's node
    // rather than from a chunk, so unloading a chunk leaves it alone.
    if (!_vehiclesRoot || _vehiclesRoot->IsDestroyed()) _vehiclesRoot = Owner().AddChild("VozilaSvijeta");
    return *_vehiclesRoot;
}

const MapImages& OpenWorld::Maps() const {
    return _streaming->maps;
}

int OpenWorld::TreesLoaded() const {
    std::size_t trees = 0;
    _streaming->chunks.ForEach([&](const Chunk& chunk) { trees += chunk.Growth().trees.size(); });
    return static_cast<int>(trees);
}

std::optional<Vec3> OpenWorld::TryFindRock(Vec3 from) const {
    std::optional<Vec3> nearest;
    _streaming->chunks.ForEach([&](const Chunk& chunk) {
        for (const ScatteredRock& rock : chunk.Growth().rocks) {
            // Heights are left out of the comparison, and of two equally near rocks the first one
            // visited stays. With no rock loaded the result is empty.
            if (!nearest || FlatDistance(rock.position, from) < FlatDistance(*nearest, from)) nearest = rock.position;
        }
    });
    return nearest;
}

}  // namespace mt
