#pragma once

#include "game/places/hub/hub_site.h"

/// The fenced land around the compound, 290 by 266 m: the city in the north, the industrial zone in the east, the
/// forest in the west, and three ways out into the open world.
namespace mt::LevelExpansion {

void Build(const HubSite& site);

/// The same at every level of detail.
void City(const HubSite& site);
/// The dead door in the metro station, and the fuse panel that opens it.
void LabEntrance(const HubSite& site);
void Industrial(const HubSite& site);
void Forest(const HubSite& site);

}  // namespace mt::LevelExpansion
