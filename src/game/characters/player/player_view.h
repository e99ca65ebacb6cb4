#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace mt {

class Node;
class PlayerController;

/// Where the player looks, and where that puts his camera: easing to a cinematic pose, at his eyes, or over his right
/// shoulder and in front of whatever would hide him.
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
    /// Walls have pushed the camera behind him so close to his head that he must not be drawn.
    bool CameraNearHead() const { return _nearHead; }

private:
    void PlaceBehind(Node& camera, const PlayerController& player, float dt);
    static float Room(Vec3 from, Vec3 direction, float wanted, const PlayerController& player);
    Quat Rotation() const { return Euler(_pitch, yaw, 0); }

    float _pitch = 12;
    float _zoom = 4;  ///< The distance that the player asked for.
    float _camDist = 4;
    float _lookIdle = 0;
    Vec3 _camPivot;
    bool _nearHead = false;
};

}  // namespace mt
