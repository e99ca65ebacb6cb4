#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/core/state/save_data.h"

namespace mt {

class Hud;
class Level01;
class PlayerController;

/// The root of the game scene. It builds the scene from the game state, counts the play time, and carries out the
/// scene changes that the HUD's windows ask for.
class GameController : public Component {
public:
    /// Empty outside the game scene.
    static inline Ref<GameController> I;
    /// A loaded record waits here for the new scene. The old one runs to the end of its frame, and what happened there
    /// (a blow, a discovery, a bounty) would otherwise land in the loaded game.
    static inline std::optional<SaveData> RecordToApply;

    /// The local player and the HUD; null outside the game scene and until the scene has made them.
    static PlayerController* Player() { return I ? I->player.Get() : nullptr; }
    static Hud* CurrentHud() { return I ? I->hud.Get() : nullptr; }

    /// The parent of whatever belongs to the level as a whole; the top of the scene when there is no level.
    static Node& LevelRoot();

    /// Tells the player the outcome.
    bool SaveToSlot(int slot);
    /// Rebuilds the scene from the slot, or tells the player why it cannot.
    void LoadSlot(int slot);
    /// Wakes the player in the starting hall, weakened but with everything they had.
    void Respawn();
    void GoToMenu();
    /// Applies the settings, including those that live in the scene.
    void ApplyQuality();

    Ref<Level01> level;
    Ref<PlayerController> player;
    Ref<Hud> hud;

private:
    void OnAdded() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void SpawnPlayer();
    void OnDied();
    void ShowDeath();
};

}  // namespace mt
