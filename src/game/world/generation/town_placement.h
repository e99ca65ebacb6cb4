#pragma once

#include <vector>

#include "game/world/generation/town.h"

namespace mt {

/// Founds the towns on a jittered grid wherever the land is dry, low and flat, then numbers and names them.
/// Cities come first, then small towns, then villages, each kind from the origin outward. They have no props yet.
std::vector<Town> PlaceTowns();

}  // namespace mt
