#include "game/characters/people/pedestrian.h"

#include <fmt/format.h>

#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/node.h"
#include "game/characters/body/billboard.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/horns.h"
#include "game/characters/body/tint.h"
#include "game/characters/people/player_dance.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"

namespace mt {
namespace {

constexpr std::string_view Lines[] = {
    "Dobar dan! Pazi se stražara, svuda su.",
    "Jesi li ti onaj ZIRKO? Svaka čast, care!",
    "Ne mogu sad, kasnim na posao.",
    "Kažu da u šumi ima jelena. Nisam vjerovao dok nisam vidio.",
    "Čuvaj se, sinko. Ovaj grad nije što je bio.",
    "Mačke ovdje vole kad ih pomaziš. Probaj!",
    "Ako uzmeš auto, vozi polahko, ovdje ima djece.",
    "Gdje si krenuo? Pazi, kod kapije su lovci.",
    "Burek ili pita? Ma, burek, šta pitaš.",
};
constexpr std::string_view HornsLine = "Hej, kakvi su to rogovi? Baš ti stoje!";

constexpr Color StarLabel{1, 0.85f, 0.3f};
constexpr Color VloggerLabel{1, 0.45f, 0.45f};
constexpr Color DancerLabel{0.45f, 1, 0.95f};
constexpr float LabelHeight = 2;
constexpr float BubbleHeight = 2.3f;
constexpr float TalkHeight = 1.2f;

constexpr float DesktopSight = 75;
constexpr float MobileSight = 45;
constexpr float FilmEaseRate = 3;
constexpr float DanceEaseRate = 2.5f;
constexpr float PhoneReadingArm = 0.45f;

constexpr float ShoutSeconds = 2.5f;
constexpr float ShoutRange = 16;
constexpr float HudShoutGap = 7;
constexpr float TalkSeconds = 4;
constexpr float SharedDanceSeconds = 6;
constexpr int StarXp = 50;
constexpr int InfluencerXp = 20;

double nextHudShout = 0;

/// True once in a saved game.
bool FirstTime(const std::string& flag) {
    if (GameState::Flag(flag)) return false;
    GameState::SetFlag(flag);
    return true;
}

}  // namespace

void Pedestrian::Start() {
    BuildBody();
    _props.Build(*this);
    anim->afterTick = [this] { PlaceProps(); };
    _bubble = Billboard::AddLabel(Owner(), "govor", {0, BubbleHeight, 0},
                                  {.characterSize = 0.03f, .fontSize = 48, .anchor = {0.5f, 0}});
    Owner().Add<PedestrianTalk>(*this);
    for (Drawable* drawable : Owner().GetAllInChildren<Drawable>()) _rends.emplace_back(drawable);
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
    UpdateVisibility(dt);
    Think(dt);
    Finish(dt);
}

void Pedestrian::UpdateVisibility(float dt) {
    _lodT -= dt;
    if (_lodT > 0) return;
    _lodT = Random::Range(0.5f, 0.7f);

    const Camera* camera = Camera::Main();
    const float sight = Settings::IsMobile() ? MobileSight : DesktopSight;
    const bool visible = !camera || Distance(camera->Position(), Position()) < sight;
    if (visible == _visible) return;
    _visible = visible;
    anim->frozen = !visible;
    for (const Ref<Drawable>& drawable : _rends) drawable->SetEnabled(visible);
}

float Pedestrian::FilmGoal() const {
    if (KnockedDown() || Fleeing() || Dancing()) return 0;
    const bool strolling = _m == M::Hodanje || _m == M::Cekanje;
    if (kind == Kind::Jutjuber || (kind == Kind::Tiktoker && !strolling)) return 1;
    return phoneUser ? PhoneReadingArm : 0;
}

void Pedestrian::Finish(float dt) {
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

std::string Pedestrian::Who() const {
    return IsInfluencer() ? handle : male ? "Prolaznik" : "Prolaznica";
}

void Pedestrian::Say(std::string_view text, float seconds, bool toHud) {
    if (_bubble) {
        _bubble->text = text;
        _bubbleT = seconds;
    }
    if (toHud) GameState::Say(fmt::format("{}: {}", Who(), text));
}

void Pedestrian::Shout(std::string_view text) {
    if (_bubbleT > 0) return;
    const bool heard =
        player && Clock::PreciseTime() > nextHudShout && Distance(player->Position(), Position()) < ShoutRange;
    if (heard) nextHudShout = Clock::PreciseTime() + HudShoutGap;
    Say(text, ShoutSeconds, heard);
}

std::string Pedestrian::Prompt() const {
    if (vip) return "Traži selfie od " + handle;
    if (kind == Kind::Jutjuber) return "Snimi vlog s " + handle;
    if (kind == Kind::Tiktoker) return "Zapleši trend s " + handle;
    return male ? "Pozdravi prolaznika" : "Pozdravi prolaznicu";
}

void Pedestrian::Talk(PlayerController& visitor) {
    if (KnockedDown()) return;
    SetMode(M::Razgovor, TalkSeconds);
    switch (kind) {
        case Kind::Prolaznik: return GreetAsPasserBy();
        case Kind::Jutjuber: return vip ? GreetAsStar() : GreetAsVlogger();
        case Kind::Tiktoker: return GreetAsDancer(visitor);
    }
}

void Pedestrian::GreetAsStar() {
    if (!FirstTime("selfie_zvijezda")) return Say("Opet ti? Selfie ti je već na mom profilu!", 3.5f, true);
    Say("Kako si prošao obezbjeđenje?! Ajde, jedan selfie!", TalkSeconds, true);
    GameState::AddXp(StarXp, "selfie sa zvijezdom");
}

void Pedestrian::GreetAsVlogger() {
    if (!FirstTime("vlog_" + handle)) return Say("Video s tobom već ima 10 hiljada pregleda! Hvala!", 3.5f, true);
    Say("Ekipa, ZIRKO je u mom vlogu! Lajk i pretplata!", TalkSeconds, true);
    GameState::AddXp(InfluencerXp, "gostovao si u vlogu");
}

void Pedestrian::GreetAsDancer(PlayerController& visitor) {
    if (FirstTime("ples_" + handle)) GameState::AddXp(InfluencerXp, "plesni trend");
    StartDance(SharedDanceSeconds);
    Say("Hajmo trend, ZIRKO! 3, 2, 1…", 3, true);
    PlayerDance::Begin(visitor, Owner(), SharedDanceSeconds);
}

void Pedestrian::GreetAsPasserBy() {
    std::vector<std::string_view> lines(std::begin(Lines), std::end(Lines));
    if (Horns::Enabled()) lines.push_back(HornsLine);
    Say(Random::Pick(lines), TalkSeconds, true);
}

bool PedestrianTalk::CanInteract() const {
    return ped && !ped->Fleeing() && !ped->KnockedDown();
}

std::string PedestrianTalk::Prompt() const {
    return ped ? ped->Prompt() : "";
}

Vec3 PedestrianTalk::Point() const {
    return Above(Position(), TalkHeight);
}

void PedestrianTalk::Interact(PlayerController& player) {
    if (ped) ped->Talk(player);
}

}  // namespace mt
