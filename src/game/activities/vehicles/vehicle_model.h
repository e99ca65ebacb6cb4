#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/geometry/proc_mesh.h"

namespace mt {

/// Everything that sets one kind of vehicle apart, in its own space: +z is the front, +x the right, y = 0 the road.
struct VehicleModel {
    enum class Finish { Paint, Glass, Trim, Display };

    struct Hull {
        Finish finish;
        int segments;
        float exponent;
        std::vector<ProcMesh::Station> stations;
    };

    /// `count` equal boxes, `spacing` apart along z.
    struct Panel {
        Finish finish;
        Vec3 center;
        Vec3 size;
        int count = 1;
        float spacing = 0;
    };

    /// What only passenger cars have: doors, wipers, an antenna and a grille.
    struct CarDetails {
        std::vector<float> doorEdges;  ///< Along z, from the front.
        float seamHeight = 0.55f;
        float seamCenter = 0.66f;
        Vec3 pillar{0.745f, 1.22f, -0.1f};  ///< The right one.
        float pillarHeight = 0.46f;
        float rearTrimY = 0.5f;
        float wiperY = 1.01f;
        float wiperZ = 1;
        float antennaY = 1.55f;
    };

    struct Mirror {
        float y, z;
    };

    std::string_view name = "auto";
    float length, width, height;
    float wheelRadius;
    float axleOffset;  ///< The wheels sit this far ahead of and behind the middle.
    float topSpeed;    ///< Metres a second.
    float mass;
    float bumperY, lightY;
    std::optional<Mirror> mirror;
    std::vector<Hull> hulls;
    std::vector<Panel> panels;
    std::optional<CarDetails> details;

    /// The police drive sedans, as does anyone who names no real type.
    static const VehicleModel& Of(int type);
};

}  // namespace mt
