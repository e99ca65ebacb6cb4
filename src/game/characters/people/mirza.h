#pragma once

#include <vector>

#include "game/characters/body/npc_base.h"
#include "game/core/interaction/interactable.h"
#include "game/core/state/dialog.h"

namespace mt {

class Hud;

/// The survivor by the fire in the courtyard, who sets the story going. He paces his route, and stops for the player.
class NpcMirza : public NpcBase {
public:
    /// What he has to say at this point of the story.
    static Dialog BuildDialog();
    /// Ends the search for the documents, whether they were handed over or kept, and opens the way to the city.
    static void FinishMain(bool gave);
    static void GiveBatteries();

    std::vector<Vec3> route;
    Ref<Node> cinematic;  ///< Where the camera goes while he talks at the first point of his route.
    Ref<Hud> hud;
    bool talking = false;

    void StartTalk(PlayerController& listener);

private:
    void Start() override;
    void Update() override;
    void Pace();
    /// The cinematic pose, moved along with him so that he is in the picture wherever he was stopped.
    Node* FrameShot();

    Ref<Node> _shot;
    size_t _nextPoint = 0;
    float _wait = 0;
};

class MirzaTalk : public Interactable {
public:
    Ref<NpcMirza> npc;

    bool CanInteract() const override { return npc && !npc->talking; }
    std::string Prompt() const override { return "Razgovaraj s Mirzom"; }
    void Interact(PlayerController& player) override { npc->StartTalk(player); }
};

}  // namespace mt
