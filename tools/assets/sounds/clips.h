#pragma once

// Every clip of the game, at whatever level its synthesis leaves it. The table in sounds.cpp balances them.

#include "sounds/synthesis.h"

namespace mt::assets {

// music.cpp
Recording MenuMusic();
Recording ExplorationMusic();
Recording MissionMotif();

// weather.cpp
Recording Wind();
Recording Rain();
Recording Thunder();

// effects.cpp. These are mono, so that they can be placed in the world.
Recording Click();
Recording Pickup();
Recording Door();
Recording Alarm();
Recording Swing();
Recording Hit();
Recording ConcreteStep();
Recording MetalStep();
Recording GrassStep();
Recording WoodStep();

}  // namespace mt::assets
