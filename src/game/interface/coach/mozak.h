#pragma once

// The coach, which the player knows as MOZAK. While it is on, it works out a few times a second what he stands next to
// and what he should do next (`Advice`), says so in a panel, and has a glowing figure act it out (`CoachFigure`).

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/interface/coach/advice.h"
#include "game/interface/map/map_data.h"

namespace mt {

class CoachFigure;
class Interactable;
class PlayerController;

class Mozak final : public Component {
public:
    /// Empty outside the game scene.
    static inline Ref<Mozak> I;
    /// Only the player's own switching is stored.
    static inline bool On = false;

    /// What the interaction key or button is called.
    static std::string KeyName();

    /// What is near, how to use it and the goal, with " | " between them.
    std::string Info() const;
    bool GhostVisible() const;

private:
    void OnAdded() override;
    void Update() override;

    void Switch();
    void Analyze(const PlayerController& player);
    void AnimateGhost(Vec3 playerPosition);
    void Kill();

    Advice _advice;
    Ref<Interactable> _focus;
    std::optional<MapData::Goal> _goal;
    Ref<CoachFigure> _ghost;
    float _scan = 0;   ///< Real seconds to the next analysis.
    float _toast = 0;  ///< Real seconds for which the panel still lists the keys.
};

}  // namespace mt
