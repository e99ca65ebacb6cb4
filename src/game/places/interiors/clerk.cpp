/*
 * Makes a person to talk to in two steps: Create sets the pose, texts and random colours at once,
 * and Start builds the body, collider and name tag from those fields on the first frame. Update
 * then turns the clerk slowly towards a player who comes near, while Interact turns at once and
 * runs onTalk.
 */
#include "game/places/interiors/clerk.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "game/characters/body/billboard.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/tint.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"

namespace mt {
namespace {

constexpr Color Clothes[] = {{0.95f, 0.35f, 0.3f}, {0.3f, 0.55f, 0.95f}, {0.35f, 0.8f, 0.45f},
                             {0.95f, 0.8f, 0.3f},  {0.7f, 0.45f, 0.9f},  {0.45f, 0.45f, 0.5f}};
constexpr Color Hair[] = {{0.35f, 0.3f, 0.28f}, {0.75f, 0.55f, 0.4f}, {1, 0.9f, 0.6f}, {1, 1, 1}};

constexpr float BodyRadius = 0.3f;
constexpr float BodyHeight = 1.8f;
constexpr float ChestHeight = 1.2f;
constexpr float TagHeight = 2.05f;
constexpr float NoticeRange = 4;
constexpr float TurnRate = 4;
constexpr float TooCloseToFace = 0.1f;

}  // namespace

Clerk& Clerk::Create(Node& parent, Vec3 position, float yaw, std::string_view title, std::string_view prompt, Talk talk,
                     bool female) {
    Node& node = parent.AddChild(fmt::format("lik_{}", title));
    node.SetPose(position, YawRotation(yaw));
    Clerk& clerk = node.Add<Clerk>();
    clerk.title = title;
    clerk.prompt = prompt;
    clerk.onTalk = std::move(talk);
    if (female) clerk.model = "Lejla";
    // Both draws are made even if the creator replaces the colours afterwards, so such a change
    // does not shift the later draws from Random.
    clerk.cloth = Random::Pick(Clothes);
    clerk.hair = Random::Pick(Hair);
    return clerk;
}

Vec3 Clerk::Point() const {
    return Above(Position(), ChestHeight);
}

void Clerk::Interact(PlayerController& player) {
    FaceTo(player.Position());
    if (onTalk) onTalk(player);
}

void Clerk::Start() {
    _anim = Owner().Add<CharacterAnim>();
    _anim->Load(CharacterAnim::HasModel(model) ? model : "Orvan");
    _anim->SetTalk(chatting);
    // The tint works on the loaded model, so it has to come after Load.
    TintModel(_anim->model.Get(), cloth, hair);
    Owner().Add<CapsuleCollider>(BodyRadius, BodyHeight, Vec3{0, BodyHeight / 2, 0});
    if (title.empty()) return;
    const std::string tag = marker.empty() ? title : marker + " " + title;
    Billboard::AddLabel(Owner(), "ime", {0, TagHeight, 0},
                        {.text = tag, .characterSize = 0.035f, .fontSize = 48, .color = tagColor});
}

void Clerk::Update() {
    _anim->Set(0, true, 0, false);
    const PlayerController* player = GameController::Player();
    if (player && !chatting && Distance(player->Position(), Position()) < NoticeRange) {
        // At 60 frames a second the share is 4 / 60, about 0.07 of the angle still left, so the
        // turn slows down as it nears the player.
        FaceTo(player->Position(), TurnRate * Clock::Delta());
    }
}

void Clerk::FaceTo(Vec3 point, float share) {
    // A point almost straight above or below gives no usable yaw, so the clerk keeps the present
    // one.
    if (FlatDistance(point, Position()) <= TooCloseToFace) return;
    Owner().SetRotation(Slerp(Owner().Rotation(), YawRotation(YawOf(point - Position())), share));
}

}  // namespace mt
