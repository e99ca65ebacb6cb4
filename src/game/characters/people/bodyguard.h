#pragma once

#include "game/characters/body/npc_base.h"

namespace mt {

class Pedestrian;

/// One of the star's three guards. They walk in formation round him, and line up before a player whom they see coming
/// close on foot. They shove and warn, but never fight.
class Bodyguard : public NpcBase {
public:
    Ref<Pedestrian> star;
    Vec3 offset;    ///< His place in the formation, in the star's own space.
    int index = 0;  ///< His place in the line, 0..2. Only the first is heard in the HUD.

    bool Blocking() const { return _blocking; }

private:
    void Start() override;
    void Update() override;

    bool IsPlayerIntruding() const;
    void Block();
    void Warn();
    void ResetTag();
    void Escort();

    float _sayCd = 0;
    bool _blocking = false;
};

}  // namespace mt
