/*
 * Lays the ground, the outer fence with its three gaps, and the roads and signs that lead through
 * them, then calls City, Industrial and Forest and starts the siren and the quest watcher. Gaps,
 * roads and signposts are separate numbers that agree only by value, so move them together. Keep
 * the order of the calls, because peers know a vehicle by its place in the build order.
 */
#include "game/places/hub/level_expansion.h"

#include "engine/scene/node.h"
#include "game/places/hub/quest_watcher.h"
#include "game/places/hub/siren_event.h"
#include "game/world/generation/landscape.h"

namespace mt::LevelExpansion {
namespace {

constexpr float West = Landscape::HubRect.x, East = West + Landscape::HubRect.width;
constexpr float North = Landscape::HubRect.y, South = North + Landscape::HubRect.height;

struct Signpost {
    std::string_view text;
    Vec3 foot;
    float yaw;
};

constexpr Signpost Signposts[] = {
    {"OTVORENI SVIJET ↑", {-33, 0, -170}, 0},
    {"OTVORENI SVIJET →", {139, 0, -36}, -90},
    {"OTVORENI SVIJET ←", {-139, 0, 8}, 90},
};

// Each gap is centred on its road: the north side is open from x -47 to -33 around -40, the west
// from z 8 to 22 around 15, the east from z -37 to -23 around -30.
void OuterFence(Builder& b) {
    b.Fence({West, 0, North}, {-47, 0, North});
    b.Fence({-33, 0, North}, {East, 0, North});
    b.Fence({West, 0, South}, {East, 0, South});
    b.Fence({West, 0, North}, {West, 0, 8});
    b.Fence({West, 0, 22}, {West, 0, South});
    b.Fence({East, 0, North}, {East, 0, -37});
    b.Fence({East, 0, -23}, {East, 0, South});
}

void Exits(const HubSite& site) {
    Builder& b = site.builder;
    b.Box({-40, 0.03f, -176}, {9, 0.04f, 32}, "asfalt");
    b.Box({74, 0.03f, -15}, {8, 0.04f, 30}, "asfalt");
    b.Box({117, 0.03f, -30}, {94, 0.04f, 8}, "asfalt");
    b.Box({-133, 0.035f, 15}, {54, 0.04f, 4}, "zemlja", {.surface = "trava"});
    for (const Signpost& post : Signposts) {
        b.Box(Above(post.foot, 1.2f), {0.12f, 2.4f, 0.12f}, "metal_tamni");
        site.Sign({post.text, Above(post.foot, 2.6f), post.yaw, {1, 0.85f, 0.3f}, 0.05f});
    }
}

}  // namespace

void Build(const HubSite& site) {
    site.builder.Box({0, -0.52f, -45}, {320, 1, 290}, "trava", {.surface = "trava"});
    OuterFence(site.builder);
    Exits(site);
    City(site);
    Industrial(site);
    Forest(site);
    Node::Create("Sirena").Add<SirenEvent>();
    Node::Create("PratilacMisija").Add<QuestWatcher>();
}

}  // namespace mt::LevelExpansion
