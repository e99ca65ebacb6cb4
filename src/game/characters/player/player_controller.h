#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/characters/player/locomotion.h"
#include "game/characters/player/player_view.h"

namespace mt {

class Camera;
class CharacterAnim;
class CharacterController;
class Collider;
class Drivable;
class Interactable;
class Powers;

/// The local player. It turns input into movement (`Locomotion`), carries the camera (`PlayerView`), chooses what the
/// interaction key would use, and swings. The rest of the game reads and writes its public fields.
class PlayerController : public Component {
public:
    static PlayerController& Spawn(Vec3 position, float yaw);

    Ref<CharacterController> cc;  ///< Switched off while driving.
    Ref<CharacterAnim> Anim;
    Ref<Powers> powers;
    Ref<Camera> cam;
    Ref<Drivable> driving;  ///< Set and cleared by the vehicle.
    Ref<Interactable> target;

    Vec3 velocity;
    float stamina = 100;          ///< A swing can leave it a little below 0.
    bool controlsLocked = false;  ///< A conversation has the controls.
    bool menuOpen = false;        ///< A window or the chat has them.
    bool dead = false;            ///< For good: waking again reloads the scene.
    bool crouching = false;
    bool firstPerson = false;
    int attackCount = 0;
    std::string animState = "idle";

    /// The target's prompt, or an empty text when there is none.
    Event<const std::string&> PromptChanged;
    Event<> Died;

    bool Locked() const { return controlsLocked || menuOpen || dead; }
    bool Swimming() const { return _swimming; }
    /// Whether the collider is his own or his vehicle's.
    bool Owns(const Collider& collider) const;

    /// Puts him there at rest, facing and looking that way, with the camera already behind him.
    void Teleport(Vec3 position, float yaw);
    /// Wherever he is and however tired.
    void Jump();
    void Attack();
    /// He dies in his next update, if this was too much.
    void TakeDamage(float amount, Vec3 from);

    void UpdateTarget();
    void Interact();
    /// For a target whose prompt has changed.
    void RefreshPrompt();

    /// The view's yaw, not the body's.
    float Yaw() const { return _view.yaw; }
    float Pitch() const { return _view.Pitch(); }
    void SetView(float yaw) { _view.yaw = yaw; }
    void RotateCamera(Vec2 degrees) { _view.Turn(degrees); }
    /// The camera eases to that node's pose until this is called with null.
    void SetCinematic(Node* pose);
    float CameraDistance() const { return _view.CameraDistance(); }
    bool SeesThroughOwnEyes() const { return firstPerson && !driving; }

private:
    void Update() override;
    void LateUpdate() override;

    void UpdateOnFoot(float dt);
    void UpdateAtTheWheel(Vec2 look, float dt);
    void ReadViewControls();
    void Move(const Locomotion::Intent& intent, float dt);
    Locomotion::Stance CurrentStance() const;
    void SetCrouching(bool crouch);
    bool CanStand() const;
    void TurnBody(float dt);
    void Footsteps(float flatSpeed);
    void ApplyHit();
    void SetTarget(Interactable* chosen);
    void DieIfSpent();
    void SetModelVisible(bool visible);

    PlayerView _view;
    float _attackCd = 0;
    float _stepDist = 0;
    bool _swimming = false;
    bool _wasGrounded = true;
    bool _hadTarget = false;  ///< Tells a target that was destroyed from none.
    bool _modelVisible = true;
};

}  // namespace mt
