#pragma once

namespace mt {

class Level01;

/// Places Mirza, Lejla and every enemy of the hub who is not yet defeated. Who is there depends on the game state, so
/// this comes after everything that must be the same in every game.
void PlaceStoryCast(Level01& level);

}  // namespace mt
