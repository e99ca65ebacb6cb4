#include "game/core/flow/game_controller.h"

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/graphics/environment.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/audio.h"
#include "game/core/flow/ads.h"
#include "game/core/flow/ads_consent_ui.h"
#include "game/core/flow/age_gate.h"
#include "game/core/flow/boot.h"
#include "game/core/flow/scenes.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/multiplayer/net.h"

namespace mt {
namespace {

constexpr float RespawnHealthShare = 0.6f;
constexpr float SecondsToDeathWindow = 1.5f;

void ChangeScene(std::string_view scene) {
    Clock::SetTimeScale(1);
    Scene::Load(scene);
}

}  // namespace

void GameController::OnAdded() {
    I = *this;
    Boot::EnsureInit();
    Clock::SetTimeScale(1);
    hud = Hud::Create(*this);
    if (!GameState::HasSavedPosition) {
        hud->ShowIntro();
        GameState::Say("Pritisni E kod predmeta i ljudi. Izlaz iz hale je na sjeveru.");
    }
    if (!Settings::IsMobile()) Cursor::Lock();

    AgeGate::Create(Owner());
    AdsConsentUi::Create(Owner());
    Ads::Init();

    Audio::Music("muzika_istrazivanje");
    Audio::Ambient("vjetar");
}

void GameController::Update() {
    if (Clock::TimeScale() > 0) GameState::PlayTime += Clock::RealDelta();
}

void GameController::OnApplicationPause(bool paused) {
    if (paused && player) SaveToSlot(1);
}

void GameController::SaveToSlot(int) {}

void GameController::LoadSlot(int slot) {
    const SlotInfo info = GameState::ReadSlot(slot);
    if (!info.ok) return hud->Notify(info.error.empty() ? "Pozicija je prazna." : info.error);
    GameState::Apply(*info.data);
    ChangeScene(GameScene);
}

void GameController::OnDied() {
    Cursor::Free();
    After(SecondsToDeathWindow, [this] { ShowDeath(); });
}

void GameController::ShowDeath() {
    hud->ShowDeath();
    Ads::TryInterstitial({}, false);
}

void GameController::Respawn() {
    GameState::HasSavedPosition = false;
    GameState::Health = RespawnHealthShare * GameState::MaxHealth();
    ChangeScene(GameScene);
}

void GameController::GoToMenu() {
    Net::Leave();
    Audio::StopAmbient();
    Cursor::Free();
    ChangeScene(MenuScene);
}

void GameController::ApplyQuality() {
    Settings::Apply();
    Environment::Current().fog.enabled = Settings::Fog;
}

}  // namespace mt
