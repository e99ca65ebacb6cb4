#pragma once

#include <map>

#include "engine/scene/component.h"

namespace mt {

class RemotePlayer;
struct PlayerState;

/// The game scene's side of an online game: it tells the others about the local player, and shows them. It sits
/// beside the `GameController`, and does nothing offline.
class OnlinePlay : public Component {
private:
    void OnAdded() override;
    void Update() override;

    void SyncRemotes();
    void OnRemoteState(const PlayerState& state);
    void OnServerClosed();

    std::map<int, Ref<RemotePlayer>> _remotes;
    float _netT = 0;
};

}  // namespace mt
