/*
 * Handles what a pedestrian says and how it greets the player. The interaction component forwards
 * to Talk, which enters Razgovor and picks a greeting by kind; the greetings speak through Say,
 * and some pay XP the first time. Say replaces whatever the bubble holds, while Shout gives way to
 * it. Saved flags decide what counts as the first time, and one static time limits the whole
 * crowd's shouts in the HUD.
 */
#include <fmt/format.h>

#include <vector>

#include "engine/base/random.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/node.h"
#include "game/characters/body/horns.h"
#include "game/characters/people/pedestrian.h"
#include "game/characters/people/player_dance.h"
#include "game/characters/player/player_controller.h"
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

constexpr float TalkHeight = 1.2f;
constexpr float ShoutSeconds = 2.5f;
constexpr float ShoutRange = 16;
constexpr float HudShoutGap = 7;
constexpr float TalkSeconds = 4;
constexpr float SharedDanceSeconds = 6;
constexpr int StarXp = 50;
constexpr int InfluencerXp = 20;

/// True once in a saved game.
bool FirstTime(const std::string& flag) {
    // Asking also uses up the chance: the flag is set here, so the next call with it returns
    // false.
    if (GameState::Flag(flag)) return false;
    GameState::SetFlag(flag);
    return true;
}

}  // namespace

std::string Pedestrian::Who() const {
    return IsInfluencer() ? handle : male ? "Prolaznik" : "Prolaznica";
}

void Pedestrian::Say(std::string_view text, float seconds, bool toHud) {
    // The bubble exists from Start on; without it the text can still go to the HUD.
    if (_bubble) {
        _bubble->text = text;
        _bubbleT = seconds;
    }
    if (toHud) GameState::Say(fmt::format("{}: {}", Who(), text));
}

void Pedestrian::Shout(std::string_view text) {
    if (_bubbleT > 0) return;
    const bool heard =
        player && Clock::PreciseTime() > NextHudShout && Distance(player->Position(), Position()) < ShoutRange;
    // A shout heard at time 100 keeps further ones out of the HUD until after 107; they still show
    // in their own bubbles.
    if (heard) NextHudShout = Clock::PreciseTime() + HudShoutGap;
    Say(text, ShoutSeconds, heard);
}

std::string Pedestrian::Prompt() const {
    if (vip) return "Traži selfie od " + handle;
    if (kind == Kind::Jutjuber) return "Snimi vlog s " + handle;
    if (kind == Kind::Tiktoker) return "Zapleši trend s " + handle;
    return male ? "Pozdravi prolaznika" : "Pozdravi prolaznicu";
}

void Pedestrian::Talk(PlayerController& visitor) {
    // PedestrianTalk refuses this case too. Here it keeps a direct call from ending Pao early,
    // since SetMode would stand him up.
    if (KnockedDown()) return;
    // Set before the greeting, because a dancer's greeting replaces this mode with Ples.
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
    // StartDance says a line of its own, so the greeting has to follow it to stay in the bubble.
    // Both partners are given the same 6 seconds.
    StartDance(SharedDanceSeconds);
    Say("Hajmo trend, ZIRKO! 3, 2, 1…", 3, true);
    PlayerDance::Begin(visitor, Owner(), SharedDanceSeconds);
}

void Pedestrian::GreetAsPasserBy() {
    // Copied so that the horns line can join the others as one entry in ten.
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
