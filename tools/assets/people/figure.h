#pragma once

#include "people/shapes.h"

namespace mt::assets::people {

/// A person under construction: the measurements that all the parts fit themselves to, and the patches so far.
struct Figure {
    explicit Figure(const Look& look);

    void Add(Patch patch) { patches.push_back(std::move(patch)); }
    /// Places a shape that was modelled on a right arm hanging straight down from the origin.
    Shape OnArm(Shape shape) const;
    /// A point of the bare head.
    Vec3 OnSkull(float degrees, float y) const;

    Look look;
    Skeleton skeleton;
    Profile skull;
    Profile trunk;  ///< The outside of a coat down to the knees.
    Profile arm;    ///< The outside of a sleeve.
    Skin headSkin, neckSkin, trunkSkin, armSkin, legSkin;
    std::vector<Patch> patches;
};

Figure BuildFigure(const Look& look);

void AddHead(Figure& figure);
void AddHair(Figure& figure);
void AddHeadgear(Figure& figure);
void AddJacket(Figure& figure);
void AddArms(Figure& figure);
void AddLegs(Figure& figure);
void AddGear(Figure& figure);

/// The bearing of a column of the head, in degrees: columns crowd toward the face.
float HeadBearing(float u);
constexpr Columns HeadColumns{20, 6};

/// A shell over the skull from the height `edge(degrees)` up to the crown, `thickness(degrees, v)` away from it.
Shape Scalp(const Figure& figure, const std::function<float(float)>& edge,
            const std::function<float(float, float)>& thickness);

Rgb PaintFace(const Face& face, Vec3 point);

}  // namespace mt::assets::people
