#pragma once

#include "game/places/hub/hub_site.h"

/// The fenced compound where the story begins: 80 by 88 m, with the hall in the south, the courtyard in the middle
/// and the gate to the city in the north.
namespace mt::Compound {

void Build(const HubSite& site);

void StartHall(const HubSite& site);
void Garage(const HubSite& site);
void Warehouse(const HubSite& site);
void ApartmentBlock(const HubSite& site);
void BoilerHouse(const HubSite& site);

void Ground(Builder& b);
void Perimeter(Builder& b);
void Nature(const HubSite& site);
void Details(const HubSite& site);

}  // namespace mt::Compound
