/*
 * Ties the online game to the scene: it sends the local player's pose at a steady pace and keeps a
 * figure for each other player in `Net::Players`, moved by the states that arrive. `Net`'s events
 * drive everything except the sending, which `Update` times.
 */
#include "game/multiplayer/online_play.h"

#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "game/activities/vehicles/drivable.h"
#include "game/characters/player/player_controller.h"
#include "game/core/flow/game_controller.h"
#include "game/core/state/game_state.h"
#include "game/interface/hud/hud.h"
#include "game/multiplayer/net.h"
#include "game/multiplayer/remote_player.h"

namespace mt {
namespace {

// Half of the host's `RelayRate` of 30 a second. States sent faster than that are dropped once the
// burst of 8 is used up.
constexpr float StateInterval = 1.0f / 15;
constexpr float SecondsToMenu = 2;

void TellHostHisAddress() {
    const std::vector<std::string> addresses = Net::LocalAddresses();
    const std::string where = addresses.empty() ? "tvoju IP adresu" : Text::Join(addresses, ", ");
    GameController::CurrentHud()->AddChat(
        "", fmt::format("Ti si domaćin. Prijatelji se spajaju na: {} (port {})", where, Net::Port));
}

void Send(const PlayerController& player) {
    Net::SendState({.position = player.Position(),
                    .yaw = player.Owner().Yaw(),
                    .movement = player.driving ? "drive" : player.animState,
                    .speed = Length(Flat(player.velocity)),
                    .verticalSpeed = player.velocity.y,
                    .attacks = player.attackCount});
    if (const Drivable* car = player.driving.Get()) Net::SendVehicle(car->index, car->Position(), car->Owner().Yaw());
}

void OnRemoteVehicle(const VehicleState& state) {
    if (Drivable* car = Drivable::WithIndex(state.index)) car->ApplyRemote(state.position, state.yaw);
}

}  // namespace

void OnlinePlay::OnAdded() {
    Listen(Net::StateReceived, [this](const PlayerState& state) { OnRemoteState(state); });
    Listen(Net::VehicleReceived, OnRemoteVehicle);
    Listen(Net::PlayersChanged, [this] { SyncRemotes(); });
    Listen(Net::ServerClosed, [this] { OnServerClosed(); });
    // The roster may have been announced before this component listened, as `StartHosting` does
    // while it sets up the game.
    SyncRemotes();
    if (Net::IsHost) TellHostHisAddress();
}

void OnlinePlay::Update() {
    if (!Net::Active) return;
    _netT += Clock::RealDelta();
    if (_netT < StateInterval) return;
    // The remainder is discarded, so 15 a second is a ceiling: at 40 frames a second every third
    // frame sends, about 13 times.
    _netT = 0;
    Send(*GameController::Player());
}

void OnlinePlay::SyncRemotes() {
    // With players 1, 2 and 3, ourselves as 2 and figures for 1 and 4, this destroys 4, and the
    // loop below creates 3 and renames 1.
    std::erase_if(_remotes, [](const auto& remote) {
        const bool left = !Net::Players.contains(remote.first);
        if (left) remote.second->Owner().Destroy();
        return left;
    });
    for (const auto& [id, name] : Net::Players) {
        if (id == Net::MyId) continue;
        if (!_remotes.contains(id)) _remotes[id] = RemotePlayer::Create(id, name);
        _remotes[id]->SetName(name);
    }
}

void OnlinePlay::OnRemoteState(const PlayerState& state) {
    // A state for an id without a figure is ignored; indexing unchecked would insert an empty
    // entry.
    if (_remotes.contains(state.id)) _remotes[state.id]->Apply(state);
}

void OnlinePlay::OnServerClosed() {
    GameState::Say("Veza s domaćinom je prekinuta.");
    After(SecondsToMenu, [] { GameController::I->GoToMenu(); });
}

}  // namespace mt
