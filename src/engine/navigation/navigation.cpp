/*
 * Answers the public questions by way of the nearest mesh, and drives obstacles, meshes and agents
 * once a frame. Results leave in world positions, converted from those of the surface.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/avoidance.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"

namespace mt {

std::optional<Vec3> Navigation::Nearest(Vec3 position, float within) {
    const auto place = NavMesh::Locate(position, within);
    if (!place) return std::nullopt;
    return place->surface->ToWorld(place->spot.position);
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    // The start alone picks the mesh. The goal is then sought on that same surface, so a path
    // never crosses to another mesh.
    const auto place = NavMesh::Locate(from, NavSurface::StartReach);
    if (!place) return {};
    const auto& [surface, start] = *place;
    const auto goal = surface->NearestToGoal(surface->ToLocal(to));
    if (!goal) return {};
    const NavSurface::Route route = surface->FindRoute(start, *goal);
    NavPath path{surface->Corners(start, route), route.complete};
    for (Vec3& corner : path.corners) corner = surface->ToWorld(corner);
    return path;
}

int Navigation::VertexCount() {
    int count = 0;
    for (const NavMesh& mesh : NavMesh::All) count += mesh._surface ? mesh._surface->VertexCount() : 0;
    return count;
}

void Navigation::Step(float seconds) {
    // Obstacles go first, so that the tiles they mark stale can start baking in the same frame.
    for (NavObstacle& obstacle : NavObstacle::All) obstacle.Step(seconds);
    for (NavMesh& mesh : NavMesh::All) mesh.Step();
    if (seconds <= 0) return;

    std::vector<NavAgent*> agents;
    std::vector<CrowdMember> crowd;
    for (NavAgent& agent : NavAgent::All) {
        if (!agent.IsOnMesh()) continue;
        agents.push_back(&agent);
        crowd.push_back({agent.Position(), agent.Velocity(), agent.radius, agent.height, agent.avoidancePriority});
    }
    // The crowd was gathered in full before the first agent steps, with matching indices, so an
    // agent's place in the list does not decide whether it sees others before or after their move.
    for (size_t i = 0; i < agents.size(); ++i) agents[i]->Step(seconds, crowd[i], crowd);
}

}  // namespace mt
