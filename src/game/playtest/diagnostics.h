#pragma once

namespace mt::Diagnostics {

/// Writes what a grid of rays through the main camera's picture hits to "dijagnoza.txt" in the tool folder.
void Dijagnoza();
/// Writes the player's town and the ground's profile to the west of him to "dijagnoza2.txt".
void DijagnozaTeren();

}  // namespace mt::Diagnostics
