#pragma once

#include "engine/base/color.h"

namespace mt {

class Node;

/// Recolours this one model's materials that have "CLOTH" or "HAIR" in their names. White keeps a material's own
/// colour. Does nothing for null.
void TintModel(Node* model, Color cloth, Color hair);

}  // namespace mt
