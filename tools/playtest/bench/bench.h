#pragma once

// Each benchmark is a function that prints its figures as "name: value unit" lines. It has a process to itself, so
// that the time since the start and the peak of memory are its own.
//
// A frame that is drawn counts until its pixels have been read back. A frame that is not drawn counts the main
// thread's work, and not the stepped clock's wait for the workers, which a real frame would spend asleep.

namespace mt::Bench {

/// From the start of the process to the menu, and from there through a new game, a load and a respawn.
void Loading(int seed);
/// The frames after the first use of each power and of the lamp, a door, the laboratory's stairs, the first rain
/// and a fast travel.
void FirstUse(int seed);
/// With no graphics at all: the hub's street, a long drive, and what reloads and travel leave behind in memory.
void Simulation(int seed);
/// The hub's street and a city's at 1280 x 720.
void DrawingAtLowest(int seed);
void DrawingAtDefault(int seed);
/// The real executable as a dedicated server, over loopback.
void Server(int seed);

}  // namespace mt::Bench
