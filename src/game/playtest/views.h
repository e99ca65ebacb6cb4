#pragma once

// Fixed views of the running game, for screenshots. A preset puts the player at a spot of the hub with a given view;
// a photo pose frames a subject through a still camera, to which the player's own eases. Each acts at once, restores
// nothing, and does nothing when what it needs is missing.

namespace mt::Views {

void PogledDvoriste();
void PogledGrad();
void PogledAuto();
void PogledUlica();

}  // namespace mt::Views
