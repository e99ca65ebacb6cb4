/*
 * Connects the game scene to the network session in both directions. Update sends the local
 * player's state at a limited rate, while incoming events move the avatars and vehicles.
 * SyncRemotes brings the avatars in line with Net::Players and can be repeated freely, so it
 * serves at the start, on changes to the list and for a state from an unknown sender.
 */
#include "game/core/flow/online_presence.h"

#include <fmt/format.h>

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

// An upper limit, since the counter restarts from zero: at 50 FPS the 0.0667 s are passed on the
// fourth frame, giving 12.5 sends a second.
constexpr float SecondsBetweenSends = 1.0f / 15;
constexpr float SecondsToReadTheBadNews = 2;

std::string HowToJoin() {
    const std::vector<std::string> addresses = Net::LocalAddresses();
    return fmt::format("Ti si domaćin. Prijatelji se spajaju na: {} (port {})",
                       addresses.empty() ? "tvoju IP adresu" : Text::Join(addresses, ", "), Net::Port);
}

void SendState(const PlayerController& player) {
    Net::SendState({.position = player.Position(),
                    .yaw = player.Owner().Yaw(),
                    .movement = player.driving ? "drive" : player.animState,
                    .speed = Length(Flat(player.velocity)),
                    .verticalSpeed = player.velocity.y,
                    .attacks = player.attackCount});
    // A driver sends the vehicle as a second message; the receiver finds its own copy by the index
    // and ignores an index it does not have.
    if (const Drivable* vehicle = player.driving.Get()) {
        Net::SendVehicle(vehicle->index, vehicle->Position(), vehicle->Owner().Yaw());
    }
}

void OnRemoteVehicle(const VehicleState& state) {
    if (Drivable* vehicle = Drivable::WithIndex(state.index)) vehicle->ApplyRemote(state.position, state.yaw);
}

}  // namespace

void OnlinePresence::OnAdded() {
    // Registered before the check for a session, so a scene that starts offline listens as well.
    Listen(Net::StateReceived, [this](const PlayerState& state) { OnRemoteState(state); });
    Listen(Net::VehicleReceived, OnRemoteVehicle);
    Listen(Net::PlayersChanged, [this] { SyncRemotes(); });
    Listen(Net::ServerClosed, [this] { OnServerClosed(); });
    if (!Net::Active) return;
    // Players already in the session get their avatars here, without waiting for the next change
    // to the list.
    SyncRemotes();
    if (Net::IsHost) GameController::I->hud->AddChat("", HowToJoin());
}

void OnlinePresence::Update() {
    const PlayerController* player = GameController::Player();
    if (!Net::Active || !player) return;
    _sinceLastSend += Clock::RealDelta();
    if (_sinceLastSend < SecondsBetweenSends) return;
    _sinceLastSend = 0;
    SendState(*player);
}

void OnlinePresence::SyncRemotes() {
    std::erase_if(_remotes, [](const auto& entry) {
        const auto& [id, avatar] = entry;
        const bool left = !Net::Players.contains(id);
        // Erasing the entry drops only the reference; the avatar's node has to be destroyed
        // explicitly. The reference may already be empty.
        if (left && avatar) avatar->Owner().Destroy();
        return left;
    });
    for (const auto& [id, name] : Net::Players) {
        if (id == Net::MyId) continue;
        // The lookup inserts an empty reference for a new id, so a newcomer and a player whose
        // avatar has gone both reach Create.
        if (Ref<RemotePlayer>& avatar = _remotes[id]) {
            avatar->SetName(name);
        } else {
            avatar = RemotePlayer::Create(id, name);
        }
    }
}

void OnlinePresence::OnRemoteState(const PlayerState& state) {
    // A state can arrive before its sender has an avatar. If the sender is still not listed after
    // the sync, or is the local player, the state is dropped.
    if (!_remotes.contains(state.id)) SyncRemotes();
    const auto found = _remotes.find(state.id);
    if (found != _remotes.end() && found->second) found->second->Apply(state);
}

void OnlinePresence::OnServerClosed() {
    GameState::Say("Veza s domaćinom je prekinuta.");
    After(SecondsToReadTheBadNews, [] { GameController::I->GoToMenu(); });
}

}  // namespace mt
