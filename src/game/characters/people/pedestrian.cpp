/*
 * Builds a pedestrian's body and then drives it frame by frame. Update runs down the bubble time,
 * lets Think settle the mode, and ends with Finish, which eases the arm weights toward what that
 * mode wants. Props are placed from the animator's afterTick callback, so they follow the hands of
 * the pose just computed.
 */
#include "game/characters/people/pedestrian.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/node.h"
#include "game/characters/body/billboard.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/tint.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"

namespace mt {
namespace {

constexpr Color StarLabel{1, 0.85f, 0.3f};
constexpr Color VloggerLabel{1, 0.45f, 0.45f};
constexpr Color DancerLabel{0.45f, 1, 0.95f};
constexpr float LabelHeight = 2;
constexpr float BubbleHeight = 2.3f;

constexpr float FilmEaseRate = 3;
constexpr float DanceEaseRate = 2.5f;
constexpr float PhoneReadingArm = 0.45f;

}  // namespace

void Pedestrian::Start() {
    BuildBody();
    _props.Build(*this);
    anim->afterTick = [this] { PlaceProps(); };
    _bubble = Billboard::AddLabel(Owner(), "govor", {0, BubbleHeight, 0},
                                  {.characterSize = 0.03f, .fontSize = 48, .anchor = {0.5f, 0}});
    Owner().Add<PedestrianTalk>(*this);
    _culling.Collect(Owner());
    // A longer wait set before this point is kept; otherwise the random one keeps a crowd created
    // together from setting off at once.
    _timer = std::max(_timer, Random::Range(0, 2));
}

void Pedestrian::BuildBody() {
    const std::string label = IsInfluencer() ? (vip ? "★ " : "● ") + handle : "";
    Setup(male ? "Mirza" : "Lejla", label, vip ? StarLabel : kind == Kind::Jutjuber ? VloggerLabel : DancerLabel);
    ResizeLabel(vip ? 0.045f : 0.035f, LabelHeight);

    agent->avoidancePriority = Random::RangeInt(40, 60);
    agent->radius = 0.3f;
    if (anim->model) anim->model->SetLocalScale(Vec3{Random::Range(0.93f, 1.04f)});
    TintModel(anim->model.Get(), cloth, hair);
}

void Pedestrian::Update() {
    const float dt = Clock::Delta();
    if (!agent || dt <= 0) return;
    if (!player) player = GameController::Player();

    _noticeCd -= dt;
    _bubbleT = std::max(0.0f, _bubbleT - dt);
    if (_bubbleT == 0) _bubble->text.clear();
    // A distant pedestrian stops animating but still thinks, so its mode and timers stay current.
    anim->frozen = !_culling.IsNear(Position(), dt);
    _culling.SetShown(!anim->frozen);
    Think(dt);
    Finish(dt);
}

// How far the phone arm is raised, from 0 to 1. A dancer who strolls or waits falls through to the
// phoneUser case, giving 0.45 or 0.
float Pedestrian::FilmGoal() const {
    if (KnockedDown() || Fleeing() || Dancing()) return 0;
    const bool strolling = _m == M::Hodanje || _m == M::Cekanje;
    if (kind == Kind::Jutjuber || (kind == Kind::Tiktoker && !strolling)) return 1;
    return phoneUser ? PhoneReadingArm : 0;
}

void Pedestrian::Finish(float dt) {
    // At a rate of 3, raising the arm from 0 to 1 takes a third of a second.
    _film = MoveTowards(_film, FilmGoal(), FilmEaseRate * dt);
    _dance = MoveTowards(_dance, Dancing() ? 1 : 0, DanceEaseRate * dt);
    if (anim->proc) {
        anim->proc->film = _film;
        anim->proc->dance = _dance;
    }
    if (!anim->frozen) Animate();
}

void Pedestrian::PlaceProps() {
    if (Dancing() || KnockedDown()) {
        _props.PocketPhone();
    } else if (FilmingPlayer() || _m == M::SnimaOpasnost) {
        _props.AimPhone(_filmTarget);
    } else {
        _props.HoldPhone();
    }
    _props.CarryBag(!KnockedDown());
}

}  // namespace mt
