#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/multiplayer/protocol.h"

namespace mt {

class CharacterAnim;
class TextMesh;

/// Another player's avatar: hidden until his first state, then gliding after the latest one.
class RemotePlayer : public Component {
public:
    static RemotePlayer& Create(int id, std::string_view name);

    void SetName(std::string_view name);
    void Apply(const PlayerState& state);

private:
    void Update() override;

    Ref<CharacterAnim> _anim;
    Ref<TextMesh> _label;
    std::optional<PlayerState> _latest;
};

}  // namespace mt
