#pragma once

#include "engine/scene/component.h"

namespace mt {

class CharacterAnim;

/// The corner of the compound behind the main menu: the hero by a fire, and a camera that swings slowly round him.
class MenuBackdrop final : public Component {
public:
    static MenuBackdrop& Create();

    CharacterAnim& Orvan() const { return *_orvan; }

    bool focusChar = false;  ///< Brings the camera close to the figure.

private:
    void BuildYard();
    void AddFigure();
    void AddCamera();

    void Update() override;
    void MoveCamera();

    Ref<Node> _cam;
    Ref<CharacterAnim> _orvan;
    float _t = 0;
    float _animT = 0;  ///< Since the figure's last idle gesture.
};

}  // namespace mt
