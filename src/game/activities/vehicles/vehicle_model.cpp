/*
 * Holds the fixed measurements of five vehicles, and Of picks one by type number. Each hull is a
 * row of cross-sections from tail to nose: z, lower edge, upper edge, half width. The paint hull's
 * z runs from -length / 2 to length / 2, so a change of length has to be made in the stations too.
 * The models are constants that live as long as the program, so the references handed out stay
 * valid.
 */
#include "game/activities/vehicles/vehicle_model.h"

#include "game/activities/vehicles/vehicle_type.h"

namespace mt {
namespace {

using enum VehicleModel::Finish;
using CarDetails = VehicleModel::CarDetails;
using Mirror = VehicleModel::Mirror;

// The hulls are the body, then the glass, then the roof.

const VehicleModel Sedan{
    .length = 4.5f,
    .width = 1.82f,
    .height = 1.5f,
    .wheelRadius = 0.33f,
    .axleOffset = 1.4f,
    .topSpeed = 30,
    .mass = 1250,
    .bumperY = 0.42f,
    .lightY = 0.74f,
    .mirror = Mirror{1.08f, 0.85f},
    .hulls = {{Paint,
               20,
               3.2f,
               {{-2.25f, 0.36f, 0.82f, 0.82f},
                {-2.15f, 0.3f, 0.98f, 0.88f},
                {-1.5f, 0.28f, 1.02f, 0.9f},
                {1.15f, 0.28f, 0.97f, 0.9f},
                {1.9f, 0.3f, 0.85f, 0.88f},
                {2.25f, 0.36f, 0.7f, 0.8f}}},
              {Glass,
               18,
               4,
               {{-1.3f, 1, 1, 0.78f},
                {-0.85f, 0.99f, 1.44f, 0.73f},
                {0.3f, 0.99f, 1.46f, 0.74f},
                {1.05f, 0.97f, 0.98f, 0.8f}}},
              {Paint, 16, 4, {{-0.8f, 1.41f, 1.49f, 0.66f}, {0.27f, 1.43f, 1.51f, 0.68f}}}},
    .details = CarDetails{.doorEdges = {0.6f, -0.1f, -0.9f}},
};

// The glass starts at -1.82, close to the tail at -1.95, which gives the upright back; the sedan's
// starts at -1.3 and leaves room for a boot. The windscreen ends at 0.95 instead of 1.05, so the
// wipers move back from the default 1 to 0.9.
const VehicleModel Hatchback{
    .length = 3.9f,
    .width = 1.76f,
    .height = 1.5f,
    .wheelRadius = 0.31f,
    .axleOffset = 1.25f,
    .topSpeed = 25,
    .mass = 1250,
    .bumperY = 0.42f,
    .lightY = 0.74f,
    .mirror = Mirror{1.08f, 0.85f},
    .hulls = {{Paint,
               20,
               3.2f,
               {{-1.95f, 0.36f, 0.8f, 0.8f},
                {-1.88f, 0.3f, 1, 0.86f},
                {-1.4f, 0.28f, 1.02f, 0.88f},
                {1, 0.28f, 0.98f, 0.88f},
                {1.65f, 0.3f, 0.86f, 0.86f},
                {1.95f, 0.36f, 0.72f, 0.78f}}},
              {Glass,
               18,
               4,
               {{-1.82f, 1, 1, 0.76f},
                {-1.72f, 0.99f, 1.48f, 0.72f},
                {0.15f, 0.99f, 1.5f, 0.73f},
                {0.95f, 0.97f, 0.98f, 0.8f}}},
              {Paint, 16, 4, {{-1.68f, 1.44f, 1.52f, 0.66f}, {0.12f, 1.46f, 1.54f, 0.67f}}}},
    .details = CarDetails{.doorEdges = {0.55f, -0.25f}, .wiperZ = 0.9f},
};

// The body's upper edge is at about 1.2 where the sedan's is at about 1, so the details that
// default to the sedan's heights are all given anew. Whoever raises this body must raise them as
// well. The trim panel spans 1.91 to 1.95, just clear of the roof, whose top is at 1.9.
const VehicleModel Jeep{
    .length = 4.6f,
    .width = 1.95f,
    .height = 1.9f,
    .wheelRadius = 0.42f,
    .axleOffset = 1.5f,
    .topSpeed = 26,
    .mass = 1900,
    .bumperY = 0.55f,
    .lightY = 0.95f,
    .mirror = Mirror{1.3f, 1.05f},
    .hulls = {{Paint,
               20,
               5,
               {{-2.3f, 0.45f, 0.95f, 0.88f},
                {-2.22f, 0.4f, 1.18f, 0.96f},
                {-1.6f, 0.38f, 1.2f, 0.98f},
                {1.2f, 0.38f, 1.18f, 0.98f},
                {2, 0.4f, 1.08f, 0.96f},
                {2.3f, 0.45f, 0.9f, 0.86f}}},
              {Glass,
               18,
               5,
               {{-2.15f, 1.18f, 1.18f, 0.86f},
                {-2.08f, 1.17f, 1.82f, 0.84f},
                {0.6f, 1.17f, 1.84f, 0.85f},
                {1.15f, 1.16f, 1.17f, 0.9f}}},
              {Paint, 16, 5, {{-2.05f, 1.78f, 1.88f, 0.8f}, {0.55f, 1.8f, 1.9f, 0.8f}}}},
    .panels = {{Trim, {0, 1.93f, -0.7f}, {1.5f, 0.04f, 2.2f}}},
    .details = CarDetails{.doorEdges = {1, 0.1f, -0.9f},
                          .seamHeight = 0.8f,
                          .seamCenter = 0.95f,
                          .pillar = {0.86f, 1.5f, -0.5f},
                          .pillarHeight = 0.62f,
                          .rearTrimY = 1,
                          .wiperY = 1.22f,
                          .wiperZ = 1.12f,
                          .antennaY = 1.9f},
};

// The only glass hull is the windscreen, between 1.35 and 1.85. The side windows are boxes that
// run right through the van: at 1.96 wide they stand 1 cm out on either side of the hull, which is
// 1.94 there. Made any narrower than the hull, they would vanish inside the paint. Without details
// it gets no door seams, wipers or antenna.
const VehicleModel Van{
    .length = 5,
    .width = 1.95f,
    .height = 2.1f,
    .wheelRadius = 0.37f,
    .axleOffset = 1.7f,
    .topSpeed = 21,
    .mass = 1900,
    .bumperY = 0.5f,
    .lightY = 0.95f,
    .mirror = Mirror{1.35f, 1.5f},
    .hulls = {{Paint,
               20,
               5,
               {{-2.5f, 0.4f, 1.9f, 0.9f},
                {-2.45f, 0.35f, 2.1f, 0.97f},
                {1.4f, 0.35f, 2.12f, 0.97f},
                {1.9f, 0.36f, 1.25f, 0.96f},
                {2.5f, 0.42f, 1, 0.88f}}},
              {Glass, 18, 5, {{1.35f, 1.2f, 1.95f, 0.98f}, {1.85f, 1.2f, 1.25f, 0.97f}}}},
    .panels = {{Glass, {0, 1.6f, -1.6f}, {1.96f, 0.5f, 0.8f}, 3, 1}},
};

const VehicleModel Bus{
    .name = "autobus",
    .length = 11,
    .width = 2.5f,
    .height = 3.1f,
    .wheelRadius = 0.5f,
    .axleOffset = 3.6f,
    .topSpeed = 16,
    .mass = 9000,
    .bumperY = 0.5f,
    .lightY = 0.9f,
    .hulls = {{Paint,
               20,
               6,
               {{-5.5f, 0.45f, 3, 1.18f},
                {-5.42f, 0.4f, 3.1f, 1.25f},
                {5.42f, 0.4f, 3.1f, 1.25f},
                {5.5f, 0.45f, 3, 1.18f}}}},
    .panels = {{Glass, {0, 2.1f, -4.6f}, {2.52f, 1.1f, 1.05f}, 8, 1.25f},
               {Glass, {0, 1.85f, 5.48f}, {2.2f, 1.6f, 0.06f}},
               {Display, {0, 2.85f, 5.5f}, {1.4f, 0.22f, 0.05f}}},
};

}  // namespace

const VehicleModel& VehicleModel::Of(int type) {
    switch (type) {
        case VehicleType::Hatchback: return Hatchback;
        case VehicleType::Jeep: return Jeep;
        case VehicleType::Van: return Van;
        case VehicleType::Bus: return Bus;
        // Police, Any and unknown numbers all end here, so every int yields a model. A new type
        // looks like a sedan until it has a case of its own.
        default: return Sedan;
    }
}

}  // namespace mt
