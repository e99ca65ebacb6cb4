#pragma once

namespace mt {

class Node;

/// Posts every enemy of the hub who is not yet defeated.
void PlaceStoryEnemies(Node& level);

}  // namespace mt
