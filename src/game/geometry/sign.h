#pragma once

#include <string_view>

#include "engine/base/color.h"

namespace mt {

class Node;
class TextMesh;

struct SignPlan {
    std::string_view text;
    Vec3 position;  ///< Of the text's middle, local to its parent.
    float yaw = 0;  ///< The way the sign faces: toward its reader.
    Color color = Colors::White;
    float size = 0.05f;  ///< A line is about 6.4 times this high.
    bool bold = false;
    std::string_view name = "natpis";
};

/// Lettering on walls, boards and vehicles.
class Signs {
public:
    static TextMesh& Add(Node& parent, const SignPlan& plan);
};

}  // namespace mt
