/*
 * Drives a guard who either walks in formation with the star or stands between him and the player.
 * Each frame Update decides which of the two applies, and Block or Escort then sets the movement
 * before Animate runs. Blocking also pushes the player's character controller and, on a cooldown,
 * puts a warning on the guard's label, which a delayed call turns back into his name. The guards
 * share no state: they form a line because each works out his own place from the same star, the
 * same player and his index.
 */
#include "game/characters/people/bodyguard.h"

#include <fmt/format.h>

#include "engine/animation/human_bones.h"
#include "engine/base/random.h"
#include "engine/graphics/text_mesh.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/tint.h"
#include "game/characters/people/pedestrian.h"
#include "game/characters/player/player_controller.h"
#include "game/characters/powers/powers.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/geometry/mats.h"
#include "game/geometry/proc_mesh.h"

namespace mt {
namespace {

constexpr std::string_view Lines[] = {
    "Nema prilaza!",     "Bez slikanja, molim!", "Odstupi, prijatelju.", "Zvijezda danas ne prima nikoga.",
    "Rekao sam, nazad!",
};

constexpr float BlockRange = 6;
constexpr float BlockSpeed = 4.5f;
constexpr float LineSpacing = 0.85f;
constexpr float ShoveRange = 1.25f;
constexpr float ShoveSpeed = 3.2f;
constexpr float WarnRange = 4;
// The shortest wait between two lines of one guard. It must stay longer than WarningSeconds, or
// the reset of one warning would wipe out the next.
constexpr float WarnGap = 4.5f;
constexpr float WarningSeconds = 2.5f;
constexpr float LabelSize = 0.03f, LabelHeight = 2.1f;
/// Guards stand closer together than a warning is wide, so each speaks a line higher than the one before him.
constexpr float SpeechRise = 0.2f;

constexpr float InPlaceDistance = 0.6f;
constexpr float LaggingDistance = 4;
constexpr float CatchUpSpeed = 3.5f;
constexpr float EscortSpeed = 1.3f;

constexpr float HeadHeight = 1.75f;  ///< For a model without bones.
constexpr Vec3 GlassesFromHead{0, 0.075f, 0.085f};

/// They go with the head, so that they turn and nod with it.
void AddGlasses(Node& body, Node& model) {
    const MaterialPtr& black = Mats::Solid({0.02f, 0.02f, 0.03f}, 0.95f, 0.4f);
    ProcMesh mesh;
    for (const float x : {-0.035f, 0.035f}) mesh.Ellipsoid(black, {x, 0, 0}, {0.03f, 0.018f, 0.006f}, {}, 10, 6);
    mesh.Limb(black, {-0.01f, 0.004f, 0}, {0.01f, 0.004f, 0}, 0.003f, 0.003f, 4);
    Node& glasses = mesh.Build("naocale", body, false);

    // The glasses are placed while they still hang on the body and only then handed to the head
    // with their world pose kept. Without a head bone they stay on the body, at a fixed height.
    Node* head = FindBone(model, HumanBone::Head);
    glasses.SetPosition((head ? head->Position() : Above(body.Position(), HeadHeight)) +
                        body.Rotation() * GlassesFromHead);
    if (head) glasses.SetParent(head, Keep::WorldPose);
}

}  // namespace

void Bodyguard::Start() {
    Setup("Mirza", "OBEZBJEĐENJE", {0.75f, 0.75f, 0.8f});
    ResizeLabel(LabelSize, LabelHeight);
    agent->radius = 0.38f;
    agent->avoidancePriority = 20;  // The crowd gives way to him.
    // Enlarged before AddGlasses reads the head's position, so that the glasses are placed on the
    // taller figure.
    anim->model->SetLocalScale(Vec3{1.1f});
    TintModel(anim->model.Get(), {0.12f, 0.12f, 0.14f}, {0.3f, 0.28f, 0.27f});
    AddGlasses(Owner(), *anim->model);
}

void Bodyguard::Update() {
    if (!player) player = GameController::Player();
    // Runs down while escorting too, so a guard who has been quiet long enough warns as soon as
    // the player is near.
    _sayCd -= Clock::Delta();
    // The test for a star comes first because IsPlayerIntruding reads his position unchecked. A
    // guard without a star neither blocks nor escorts.
    _blocking = star && IsPlayerIntruding();
    anim->SetTalk(_blocking);
    if (star) _blocking ? Block() : Escort();
    Animate();
}

bool Bodyguard::IsPlayerIntruding() const {
    if (!player || player->driving || Powers::Invisible()) return false;
    // Measured from the star and not from this guard, so that guards of the same star step in and
    // stand down together.
    return Distance(star->Position(), player->Position()) < BlockRange;
}

void Bodyguard::Block() {
    const Vec3 intruder = player->Position();
    const Vec3 fromStar = intruder - star->Position();
    // Within 0.1 of the star on the ground there is no usable direction to normalise, so the
    // guard's own facing stands in.
    const Vec3 outward = LengthSquared(Flat(fromStar)) > 0.01f ? Normalized(Flat(fromStar)) : Owner().Forward();
    // Keeps the line about 1.1 short of the player, but 1.2 to 2.2 from the star. A player 3 away
    // gives 1.9, one 5 away gives 2.2, and one 2 away gives 1.2 instead of 0.9.
    const float reach = Clamp(Length(fromStar) - 1.1f, 1.2f, 2.2f);
    // The line runs square to the direction of the player: indices 0, 1 and 2 stand at -0.85, 0
    // and +0.85 along it, with the middle guard straight in the way.
    MoveTo(star->Position() + outward * reach + Cross(Axis::Up, outward) * ((index - 1) * LineSpacing), BlockSpeed);
    FaceTowards(intruder, 10);

    const float gap = Distance(Position(), intruder);
    if (gap < ShoveRange && player->cc->IsEnabled()) {
        // A speed times the frame's time, so the push does not depend on the frame rate. It is
        // flattened so that nobody is lifted or pressed down.
        player->cc->Move(Normalized(Flat(intruder - Position())) * ShoveSpeed * Clock::Delta());
    }
    if (gap < WarnRange && _sayCd <= 0) Warn();
}

void Bodyguard::Warn() {
    // Waits of 4.5, 5.5 and 6.5 seconds for indices 0 to 2 keep the guards from speaking in unison
    // for long.
    _sayCd = WarnGap + index;
    const std::string_view line = Random::Pick(Lines);
    if (index == 0) GameState::Say(fmt::format("Obezbjeđenje: {}", line));
    Label().text = line;
    ResizeLabel(LabelSize, LabelHeight + SpeechRise * static_cast<float>(index));
    After(WarningSeconds, [this] { ResetTag(); });  // Always before his next line.
}

void Bodyguard::ResetTag() {
    Label().text = displayName;
    ResizeLabel(LabelSize, LabelHeight);
}

void Bodyguard::Escort() {
    // The offset goes through the star's transform, so the formation turns when he turns.
    const Vec3 place = star->Owner().ToWorld(offset);
    const float distance = Distance(Position(), place);
    if (distance > InPlaceDistance) {
        // Up to 0.6 from his place he stands, up to 4 he strolls at 1.3, and beyond that he
        // hurries at 3.5. The slack of 0.6 saves him from shuffling after every small step of the
        // star.
        MoveTo(place, distance > LaggingDistance ? CatchUpSpeed : EscortSpeed);
    } else {
        Stop();
        // Aims at a point ahead of himself in the star's direction, which makes him look the way
        // the star looks.
        FaceTowards(Position() + star->Owner().Forward(), 3);
    }
}

}  // namespace mt
