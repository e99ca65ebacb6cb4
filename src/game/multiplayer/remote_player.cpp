/*
 * Creates avatars for other players and moves them after the states received. Create leaves the
 * body inactive; the first Apply places and activates it, and Update then follows the stored
 * state.
 */
#include "game/multiplayer/remote_player.h"

#include <fmt/format.h>

#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"
#include "game/characters/body/billboard.h"
#include "game/characters/body/character_anim.h"

namespace mt {
namespace {

constexpr float FollowRate = 12;
constexpr float SnapDistance = 6;
constexpr float LabelHeight = 2.2f;

}  // namespace

RemotePlayer& RemotePlayer::Create(int id, std::string_view name) {
    Node& body = Node::Create(fmt::format("Igrac_{}", id));
    RemotePlayer& avatar = body.Add<RemotePlayer>();
    avatar._anim = body.Add<CharacterAnim>();
    avatar._anim->Load("Orvan");

    avatar._label = Billboard::AddLabel(body, "ime", {0, LabelHeight, 0}, Billboard::NameText(name, {0.6f, 0.9f, 1}));
    body.SetActive(false);
    return avatar;
}

void RemotePlayer::SetName(std::string_view name) {
    _label->text = name;
}

void RemotePlayer::Apply(const PlayerState& state) {
    if (!_latest) {
        // Set outright, or the avatar would glide in from where it was created.
        Owner().SetPosition(state.position);
        Owner().SetActive(true);
    } else if (_latest->attacks >= 0 && _latest->attacks != state.attacks) {
        // A difference is enough, whatever its size: going from 3 to 5 plays one swing.
        _anim->DoAttack();
    }
    _latest = state;
}

void RemotePlayer::Update() {
    // Read unchecked, so a state must have been applied before the first update.
    const PlayerState& state = *_latest;
    const float share = Easing(FollowRate, Clock::Delta());
    const bool far = Distance(Position(), state.position) > SnapDistance;
    // Beyond 6 units the position jumps at once, while the rotation still eases.
    Owner().SetPose(far ? state.position : Lerp(Position(), state.position, share),
                    Slerp(Owner().Rotation(), YawRotation(state.yaw), share));
    _anim->model->SetActive(state.movement != "drive");
    _anim->Set(state.speed, state.movement != "air", state.verticalSpeed, state.movement.starts_with("crouch"));
}

}  // namespace mt
