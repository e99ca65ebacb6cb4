#pragma once

namespace mt {

class Node;
struct TownProp;

/// A one-storey house with a pitched roof, as one mesh and one collider. Its door is on its own +z side.
void BuildVillageHouse(Node& site, const TownProp& lot);

}  // namespace mt
