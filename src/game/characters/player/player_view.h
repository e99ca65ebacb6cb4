#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace mt {

class Node;
class PlayerController;

/// Where the player looks, and where that puts his camera: easing to a cinematic pose, at his eyes, or over his
/// shoulder and in front of whatever would hide him. Over the right shoulder while there is room behind it to show him;
/// only where there is none, over the left one if there is room behind that; where there is room behind neither, at
/// his eyes, looking the same way, so that the picture shows him or the way ahead of him and never the wall at his
/// back. Room behind a shoulder ends where the camera would stop seeing his head, as a door jamb beside him hides it
/// from far along the wall.
class PlayerView {
public:
    float yaw = 0;
    Ref<Node> cinematic;

    /// Starts over at a player standing there.
    void Reset(Vec3 feet, float newYaw);
    /// Degrees: x right, y up.
    void Turn(Vec2 delta);
    void Zoom(float wheel);
    /// Swings round behind a moving vehicle once the player has left the view alone for a while.
    void Trail(Vec2 look, float vehicleYaw, float vehicleSpeed, float dt);

    void Place(Node& camera, const PlayerController& player, float dt);

    float Pitch() const { return _pitch; }
    float CameraDistance() const { return _camDist; }
    /// The camera is at his eyes, in first person or for want of room behind him, so he must not be drawn.
    bool AtHisEyes() const { return _atEyes; }

private:
    /// Where the camera looks over a shoulder from, and how far behind that it has room to stand.
    struct Stand {
        Vec3 focus;
        float room = 0;
    };

    void PlaceBehind(Node& camera, const PlayerController& player, float dt);
    void PlaceAtEyes(Node& camera, const PlayerController& player);
    /// The right shoulder while it has room enough to show him, else the left if that has.
    Stand ChooseShoulder(const PlayerController& player, Vec3 back) const;
    /// Whether a camera that far behind a shoulder shows him, rather than the inside or the back of his head.
    static bool ShowsHim(float room);
    Stand StandBehind(const PlayerController& player, float side, Vec3 back, float wanted) const;
    float InSight(Vec3 focus, Vec3 back, float room, const PlayerController& player) const;
    bool Hidden(Vec3 spot, const PlayerController& player) const;
    static float Room(Vec3 from, Vec3 direction, float wanted, const PlayerController& player);
    Quat Rotation() const { return Euler(_pitch, yaw, 0); }

    float _pitch = 12;
    float _zoom = 4;  ///< The distance that the player asked for.
    float _camDist = 4;
    float _lookIdle = 0;
    Vec3 _camPivot;
    bool _atEyes = false;
};

}  // namespace mt
