/*
 * Runs a character who stays on the spot, turns to the player and talks. Two story flags choose
 * which of three dialogues she has, and answers in them move her quest along through small
 * callbacks. GenericTalk, added in Start, opens the dialogue and holds the player's controls until
 * it closes.
 */
#include "game/characters/people/lejla.h"

#include "engine/navigation/nav_agent.h"
#include "engine/scene/node.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"

namespace mt {
namespace {

constexpr Vec3 ByTheFire{-7, 0.05f, 9};
constexpr float TurnRate = 3;

void AcceptYardJob() {
    GameState::SetQuest("sporedna_lejla", QuestState::Aktivna);
}

// Sets the flag that the first branch of Dialog reads, so the next conversation is the thanks and
// this answer is not offered again.
void CompleteRescue() {
    GameState::SetFlag("lejla_spasena");
    GameState::SetQuest("sporedna_lejla", QuestState::Zavrsena);
    Audio::Play("misija");
}

}  // namespace

Dialog NpcLejla::Dialog() {
    // Needs the namespace because inside the class the plain name means this method, not the type.
    mt::Dialog dialog;
    // Tested before "lejla_cisto": finishing the rescue does not clear that flag, so in the other
    // order she would go on offering the same ending.
    if (GameState::Flag("lejla_spasena")) {
        dialog["start"] = {
            "Hvala ti još jednom, Orvane. Mirza i ja držimo radio upaljen. Ako nađeš put u Laboratoriju 7… vrati se "
            "živ.",
            {{"Hoću."}}};
    } else if (GameState::Flag("lejla_cisto")) {
        dialog["start"] = {
            "Dvorište je čisto? Ne mogu da vjerujem… Uzmi ovo, meni više ne treba. I zapamti: KOMANDANT u fabrici "
            "otporan je na vatru. Morat ćeš kombinovati moći.",
            {{"Idi kod Mirze, kod vatre u dvorištu Stare Hale. Tamo si sigurna.", "", CompleteRescue}}};
    } else {
        dialog["start"] = {"Šššš! Lovci su još vani, u dvorištu. Ne mogu izaći dok ih ima. Možeš li ih ti srediti?",
                           {{"Sredit ću ih.", "", AcceptYardJob}, {"Ko si ti?", "ko"}}};
        dialog["ko"] = {
            "Lejla. Bila sam tehničarka u laboratoriji, sve dok nije zavila sirena. Znam šifre za neka vrata, ali prvo "
            "me izvuci odavde.",
            {{"Idem po lovce.", "", AcceptYardJob}}};
    }
    return dialog;
}

void NpcLejla::Start() {
    Setup("Lejla", "Lejla", {1, 0.85f, 0.95f});
    Owner().Add<GenericTalk>().npc = this;
    // Switched off because she never walks; her position is set directly below.
    agent->SetEnabled(false);
    if (GameState::Flag("lejla_spasena")) Owner().SetPosition(ByTheFire);
}

void NpcLejla::Update() {
    // Looked up again each frame until there is a player, since he may not exist yet when she
    // starts.
    if (!player) player = GameController::Player();
    if (player) FaceTowards(player->Position(), TurnRate);
    anim->Set(0, true, 0, false);
    anim->SetTalk(talking);
}

void GenericTalk::Interact(PlayerController& player) {
    // The talking flag also makes CanInteract refuse, so a second dialogue cannot be opened over
    // this one.
    npc->talking = player.controlsLocked = true;
    // The callback runs after this method has returned, so it holds a Ref to the player and not
    // the reference parameter. It is what gives the controls back.
    GameController::CurrentHud()->StartDialog("Lejla", NpcLejla::Dialog(), "start", [this, listener = Ref(player)] {
        npc->talking = listener->controlsLocked = false;
    });
}

}  // namespace mt
