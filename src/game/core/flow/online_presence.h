#pragma once

#include <map>

#include "engine/scene/component.h"

namespace mt {

class RemotePlayer;
struct PlayerState;

/// The game scene's end of online play: it sends the local player's state, keeps an avatar for everyone else, and
/// leaves for the menu when the host is gone. Offline it does nothing.
class OnlinePresence final : public Component {
private:
    void OnAdded() override;
    void Update() override;

    void SyncRemotes();
    void OnRemoteState(const PlayerState& state);
    void OnServerClosed();

    std::map<int, Ref<RemotePlayer>> _remotes;
    float _sinceLastSend = 0;
};

}  // namespace mt
