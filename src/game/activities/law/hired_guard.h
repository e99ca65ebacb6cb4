#pragma once

#include "game/characters/body/npc_base.h"

namespace mt {

class Enemy;

/// Walks behind the player, and goes for any enemy near him who is not a police officer.
class HiredGuard : public NpcBase {
public:
    /// `slot` is his place in the formation, from 0.
    static HiredGuard& Create(PlayerController& client, int slot);

    /// Off duty he is out of the world. He comes back behind the player.
    void SetOnDuty(bool onDuty);

private:
    void Start() override;
    void Update() override;

    /// 1 for the right, -1 for the left.
    float Side() const { return _slot % 2 == 0 ? 1 : -1; }
    Vec3 NearPlayer() const;
    void Warp(Vec3 position);
    Enemy* ChooseTarget() const;
    void Engage(Enemy& target);
    void Follow(float distance);

    int _slot = 0;
    float _attackCd = 0;
};

}  // namespace mt
