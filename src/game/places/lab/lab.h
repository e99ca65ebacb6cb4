#pragma once

// Laboratory 7, where the story ends: a hall, the server room with the access card, and behind the card door the
// chamber with Dr Halilović and the main terminal. It is built from the flags on every descent and destroyed on
// leaving. While it stands the player is indoors, as `Interior` describes.
//
// lab.cpp holds the way in and out, lab_rooms.cpp what is built, and lab_ending.cpp the terminal and the last choice.

#include <string_view>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace mt {

class Node;
class PlayerController;

class Lab {
public:
    /// The foot of the stairs; the rooms run along +z from it.
    static constexpr Vec3 Origin{0, -3500, 0};
    // Relative to the origin.
    static constexpr Vec3 CardPos{7.2f, 1, 38};
    static constexpr Vec3 TermPos{0, 1.2f, 72};
    static constexpr Vec3 BossPos{0, 0.05f, 62};
    /// In the metro station.
    static constexpr Vec3 SurfaceExit{0, 0.1f, -171.5f};

    static inline bool Active = false;

    /// Does nothing while he drives, or is there already.
    static void Enter(PlayerController& player);
    static void Exit(PlayerController& player);
    /// Destroys it, and leaves the player to the caller.
    static void Reset();

    /// Where an objective's flag or item leads one who is down here, in the world.
    static Vec3 Target(std::string_view key);

    /// Ends the story, with the signal switched off or kept. The choice can be made again, but is paid only once, and
    /// a signal that is off stays off.
    static void Finish(bool off);

private:
    static void Build(Node& root);
    static void Terminal();

    static inline Ref<Node> _root;
};

}  // namespace mt
