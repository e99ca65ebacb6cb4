#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/ref.h"
#include "game/geometry/building_plan.h"
#include "game/geometry/surface.h"

namespace mt {

class Light;
class Node;

struct BoxOptions {
    bool collide = true;
    std::string_view surface = Surface::DefaultKind;
    float yaw = 0;
    Node* parent = nullptr;  ///< The builder's root when there is none, or it is destroyed.
};

/// Places the blocks that levels are made of, as children of one root.
///
/// Positions are local to the root. A box or a cylinder is given by its centre and its full size; a prop stands on
/// its position. Materials are named as `Mats::Get` knows them. All builders share one memory of buildings and rocks,
/// so that no rock ends up inside a building, whichever came first.
class Builder {
public:
    explicit Builder(Node& root);

    Node& Root() const { return *_root; }

    /// Its texture keeps the same scale in metres whatever the block's size.
    Node& Box(Vec3 center, Vec3 size, std::string_view material, const BoxOptions& options = {});
    /// A box that is only to be looked at: it has no collider.
    Node& Trim(Vec3 center, Vec3 size, std::string_view material, float yaw = 0);
    /// Upright.
    Node& Cylinder(Vec3 center, float radius, float height, std::string_view material, bool collide = true,
                   Node* parent = nullptr);
    /// Runs from `start` along +x or +z, with its thickness centred on that line.
    void Wall(Vec3 start, float length, float height, bool alongX, std::string_view material, Openings openings = {},
              float thickness = WallThickness);
    /// Walls, floor, roof and facade.
    void Building(const BuildingPlan& plan);

    /// Casts shadows only if the quality setting allows them.
    Light& PointLight(Vec3 position, Color color, float intensity, float range, bool shadows = false);
    void Crate(Vec3 position, float edge = 0.9f, float yaw = 0);
    void Barrel(Vec3 position, std::string_view material = "rdja");
    /// Takes six draws from `Random`.
    void Tree(Vec3 position, float height = 6);
    /// Takes two draws from `Random`. Too near a building, it takes none and places nothing.
    void Rock(Vec3 position, float scale);
    Light& LampPost(Vec3 position, float intensity = 6, bool flicker = false);
    /// The panel runs along x or z, whichever is nearer to the line of posts.
    void Fence(Vec3 from, Vec3 to, float height = 2.6f);
    /// A vehicle whose looks follow from its pose; the material "rdja" makes it a wreck. See `Vehicles::Build`.
    Node& Car(Vec3 position, float yaw, std::string_view material = "auto", int type = -1);

    /// Forgets the buildings and rocks placed so far, leaving them where they stand.
    static void ResetRegistry();

private:
    Node& ParentOr(Node* parent) const;

    Ref<Node> _root;
};

}  // namespace mt
