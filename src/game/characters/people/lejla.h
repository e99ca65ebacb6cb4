#pragma once

#include "game/characters/body/npc_base.h"
#include "game/core/interaction/interactable.h"
#include "game/core/state/dialog.h"

namespace mt {

/// The technician who is trapped in the city's apartment block. She never walks: once rescued, she is found by
/// Mirza's fire when the level is next built.
class NpcLejla : public NpcBase {
public:
    static mt::Dialog Dialog();

    bool talking = false;

private:
    void Start() override;
    void Update() override;
};

class GenericTalk : public Interactable {
public:
    Ref<NpcLejla> npc;

    bool CanInteract() const override { return npc && !npc->talking; }
    std::string Prompt() const override { return "Razgovaraj s Lejlom"; }
    void Interact(PlayerController& player) override;
};

}  // namespace mt
