#include <functional>
#include <vector>

#include "engine/app/preferences.h"

#include "game/activities/jobs/jobs.h"
#include "game/activities/law/law.h"
#include "game/activities/shops/betting.h"
#include "game/activities/shops/shop_ui.h"
#include "game/characters/animals/animal_body.h"
#include "game/characters/people/pedestrian.h"
#include "game/core/flow/ads.h"
#include "game/core/flow/boot.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/controls.h"
#include "game/core/settings/settings.h"
#include "game/core/state/game_state.h"
#include "game/geometry/builder.h"
#include "game/geometry/mats.h"
#include "game/interface/coach/mozak.h"
#include "game/interface/map/map_data.h"
#include "game/interface/menu/shader_rehearsal.h"
#include "game/multiplayer/dedicated_server.h"
#include "game/multiplayer/net.h"
#include "game/places/hub/siren_event.h"
#include "game/places/interiors/interior.h"
#include "game/places/lab/lab.h"
#include "game/world/atmosphere/atmosphere.h"
#include "support/engine_state.h"
#include "support/starting_state.h"

namespace mt::StartingState {
namespace {

/// Each puts one value that lives for the process back as it was when `Remember` ran.
std::vector<std::function<void()>> restorers;

template <class T>
void Keep(T& value) {
    restorers.emplace_back([&value, start = value] { value = start; });
}

void KeepSettings() {
    for (float* value : {&Settings::Sensitivity, &Settings::VolMaster, &Settings::VolMusic, &Settings::VolSfx,
                         &Settings::VolVoice, &Settings::UiScale, &Settings::RenderScale})
        Keep(*value);
    for (bool* value : {&Settings::InvertY, &Settings::Shadows, &Settings::Fog, &Settings::Fullscreen,
                        &Settings::FirstPerson, &Settings::ForceTouch})
        Keep(*value);
    for (int* value : {&Settings::Quality, &Settings::FpsLimit, &Settings::Msaa, &Settings::ResW, &Settings::ResH})
        Keep(*value);
    Keep(Settings::OnlineName);
    Keep(Settings::OnlineIp);
}

void KeepControls() {
    Keep(Controls::TouchMove);
    Keep(Controls::TouchLook);
    Keep(Controls::TouchSprint);
    Keep(Controls::TouchCrouch);
}

void KeepOnlinePlay() {
    for (bool* value : {&Net::Active, &Net::IsHost, &Net::Connected, &Net::Dedicated, &DedicatedServer::Running})
        Keep(*value);
    for (int* value : {&Net::Port, &Net::MaxPlayers, &Net::RejectedMoves, &Net::MyId}) Keep(*value);
    for (std::string* value : {&Net::ServerName, &Net::ServerPassword, &Net::MyName}) Keep(*value);
    Keep(Net::Players);
}

/// What a play-through leaves outside `GameState` and a new game scene does not build again.
void KeepPlayThrough() {
    Keep(GameState::SavedPosition);
    Keep(GameState::SavedYaw);
    Keep(GameController::RecordToApply);
    Keep(Mozak::On);
    Keep(MapData::HasWaypoint);
    Keep(MapData::Waypoint);
    Keep(Pedestrian::NextHudShout);
    Keep(Pedestrian::LastBang);
    Keep(Pedestrian::LastBangTime);
    Keep(AnimalBody::NextCoatSeed);
    Keep(Jobs::Completed);
    Keep(Betting::Stake);
    Keep(Betting::History);
    Keep(ShopUi::SlotLast);
    for (float* value : {&Law::Heat, &Law::Drunk, &Atmosphere::FogScale, &Atmosphere::WorldLight}) Keep(*value);
    for (bool* value : {&Law::Enabled, &Atmosphere::Indoors, &Interior::Inside, &Lab::Active, &SirenEvent::Active})
        Keep(*value);
}

}  // namespace

void Remember() {
    EngineState::Remember();
    // Booted once here, so that no test's scene boots in its midst; `Restore` does again what booting does.
    Boot::EnsureInit();
    KeepSettings();
    KeepControls();
    KeepOnlinePlay();
    KeepPlayThrough();
}

void Restore() {
    EngineState::Restore();
    Net::Leave();
    Jobs::Reset();
    Interior::Reset();
    Law::Reset();
    Builder::ResetRegistry();
    ShaderRehearsal::Forget();
    MapData::ForgetSnapshot();
    Mats::Forget();
    Ads::SetProvider(std::make_unique<NoAds>());
    for (const auto& restore : restorers) restore();
    // What the first start does, each time: the stored settings (none, in an empty folder) and a new game. What the
    // settings note in the preferences as they load is dropped, so that the test finds the folder as a first run does.
    Settings::Load();
    GameState::NewGame();
    Preferences::Reload();
}

}  // namespace mt::StartingState
