/*
 * Assembles the game scene from the global GameState and replaces it when the player loads,
 * respawns or leaves. OnAdded applies a waiting record first, then creates the HUD, the level and
 * the player, and last the parts that rely on them. LoadSlot, Respawn and GoToMenu do not rebuild
 * the running scene in place: they go through ChangeScene, and the new scene's controller reads
 * what they left in GameState and RecordToApply.
 */
#include "game/core/flow/game_controller.h"

#include <optional>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/activities/law/law_runner.h"
#include "game/characters/animals/wildlife.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/flow/ads.h"
#include "game/core/flow/ads_consent_ui.h"
#include "game/core/flow/age_gate.h"
#include "game/core/flow/boot.h"
#include "game/core/flow/mobile_diag.h"
#include "game/core/flow/online_presence.h"
#include "game/core/flow/scenes.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/interface/coach/mozak.h"
#include "game/interface/hud/hud.h"
#include "game/interface/touch/touch_controls.h"
#include "game/multiplayer/net.h"
#include "game/places/hub/level01.h"
#include "game/world/atmosphere/atmosphere.h"
#include "game/world/streaming/open_world.h"

namespace mt {
namespace {

// With a maximum health of 100 the player wakes with 60.
constexpr float RespawnHealthShare = 0.6f;
constexpr float SecondsToDeathWindow = 1.5f;
constexpr float SpawnClearance = 0.1f;

/// Online guests wake in a row beside the host.
constexpr int GuestPlaces = 6;
// Offset from the level's spawn point. Player 8 takes place 8 % 6 = 2, which is 1.5 + 2 * 0.8 =
// 3.1 along x; player 2 gets the same place.
constexpr Vec3 FirstGuestPlace{1.5f, 0, 1};
constexpr Vec3 GuestSpacing{0.8f, 0, 0};

/// A game saves where the player stood, and indoors the door outside, so it never saves under the ground: there is
/// nothing under it to stand on. The drawn ground runs between heights sampled every few metres, a little below them.
constexpr float GroundSlack = 2;
/// Over twice the highest peak.
constexpr float HighestFooting = 1000;

struct SpawnPoint {
    Vec3 position;
    float yaw;
};

/// On the ground or above it within the world's heights; otherwise on the ground there.
Vec3 Footing(Vec3 saved) {
    // Without an open world there is no ground height to compare with. Given ground at 10, a saved
    // height of 8.5 is kept, while 7 or 1200 becomes 10.
    if (!OpenWorld::I) return saved;
    const float ground = OpenWorld::I->Height(saved.x, saved.z);
    if (saved.y >= ground - GroundSlack && saved.y <= HighestFooting) return saved;
    return {saved.x, ground, saved.z};
}

// A saved position wins over the guest places, online too.
SpawnPoint ChooseSpawnPoint(const Level01& level) {
    if (GameState::HasSavedPosition)
        return {Above(Footing(GameState::SavedPosition), SpawnClearance), GameState::SavedYaw};
    Vec3 position = level.spawnPoint;
    if (Net::Active && !Net::IsHost)
        position += FirstGuestPlace + GuestSpacing * static_cast<float>(Net::MyId % GuestPlaces);
    return {position, level.spawnYaw};
}

/// The title card runs on real time, so it waits for the start-up questions, behind which it would play unseen.
Routine Introduce(Hud& hud) {
    while (!AgeGate::IsConfirmed() || Ads::NeedsConsent()) co_await NextFrame();
    hud.ShowIntro();
    GameState::Say("Pritisni E kod predmeta i ljudi. Izlaz iz hale je na sjeveru.");
}

// Without a record this clears RecordToApply, so the next scene keeps GameState as it stands. The
// time scale is reset because the change may be asked for while the game is paused.
void ChangeScene(std::string_view scene, std::optional<SaveData> record = {}) {
    GameController::RecordToApply = std::move(record);
    Clock::SetTimeScale(1);
    Scene::Load(scene);
}

}  // namespace

Node& GameController::LevelRoot() {
    return I && I->level ? I->level->Owner() : Scene::Root();
}

void GameController::OnAdded() {
    // Set before anything is built, because components added below reach the HUD through it from
    // their own OnAdded.
    I = *this;
    Boot::EnsureInit();
    // Must follow EnsureInit, whose NewGame would otherwise wipe the loaded record. The exchange
    // empties the slot, so a record is applied once.
    if (const auto record = std::exchange(RecordToApply, {})) GameState::Apply(*record);
    Clock::SetTimeScale(1);
    hud = Hud::Create(*this);
    level = Level01::Build(hud);
    SpawnPlayer();
    // A loaded position skips the title card. Respawn clears the flag, so the card is shown again
    // after a death.
    if (!GameState::HasSavedPosition) Run(Introduce(*hud));
    Owner().Add<Mozak>();
    Owner().Add<LawRunner>();
    Owner().Add<Wildlife>();
    if (Settings::IsMobile()) {
        TouchControls::Create(*hud);
    } else {
        Cursor::Lock();
    }

    AgeGate::Create(Owner());
    AdsConsentUi::Create(Owner());
    // Starts the adverts if consent was given in an earlier session; otherwise the consent dialog
    // calls Init after the answer.
    Ads::Init();
    MobileDiag::Create(Owner());

    Owner().Add<OnlinePresence>();
    Audio::Music("muzika_istrazivanje");
    Audio::Ambient("vjetar");
}

void GameController::SpawnPlayer() {
    const auto [position, yaw] = ChooseSpawnPoint(*level);
    // Comes before the spawn, so the world around the spot is requested before the player stands
    // there.
    if (OpenWorld::I) OpenWorld::I->Prewarm(position);
    player = PlayerController::Spawn(position, yaw);
    Atmosphere::ConfigureCamera(*player->cam);
    level->atmosphere->follow = player->Owner();

    hud->player = player;
    Listen(player->PromptChanged, [this](const std::string& prompt) { hud->SetPrompt(prompt); });
    Listen(player->Died, [this] { OnDied(); });
}

void GameController::Update() {
    // Paused time is not counted, but slowed time counts in full: at a time scale of 0.5 a real
    // second still adds one second.
    if (Clock::TimeScale() > 0) GameState::PlayTime += Clock::RealDelta();
}

void GameController::OnApplicationPause(bool paused) {
    // The system may end a paused app, so progress goes to slot 1. A dead player is not saved.
    if (paused && !player->dead) SaveToSlot(1);
}

bool GameController::SaveToSlot(int slot) {
    return GameState::Save(slot, player->Position(), player->Yaw());
}

void GameController::LoadSlot(int slot) {
    const SlotInfo info = GameState::ReadSlot(slot);
    // A failed read without an error text means that the slot is empty.
    if (!info.ok) return hud->Notify(info.error.empty() ? "Pozicija je prazna." : info.error);
    ChangeScene(GameScene, info.data);
}

void GameController::OnDied() {
    Cursor::Free();
    After(SecondsToDeathWindow, [this] { ShowDeath(); });
}

void GameController::ShowDeath() {
    hud->ShowDeath();
    // No safe moment is required, since wanted stars or a fight still going on would rule the
    // advert out. The quiet period between adverts still applies.
    Ads::TryInterstitial({}, false);
}

void GameController::Respawn() {
    // With the flag cleared, ChooseSpawnPoint falls back to the level's own spawn point. The rest
    // of GameState carries over, as no record is passed.
    GameState::HasSavedPosition = false;
    GameState::Health = RespawnHealthShare * GameState::MaxHealth();
    ChangeScene(GameScene);
}

void GameController::GoToMenu() {
    Net::Leave();
    // The sound player outlives the scene, so the wind would otherwise blow on in the menu.
    Audio::StopAmbient();
    Cursor::Free();
    ChangeScene(MenuScene);
}

void GameController::ApplyQuality() {
    Settings::Apply();
    // Camera and atmosphere belong to this scene and are updated separately from the global
    // settings.
    Atmosphere::ConfigureCamera(*player->cam);
    level->atmosphere->ApplySettings();
}

}  // namespace mt
