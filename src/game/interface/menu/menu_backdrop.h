#pragma once

#include "engine/scene/component.h"

namespace mt {

class Camera;
class CharacterAnim;
class Widget;

/// The corner of the compound behind the main menu: the hero by a fire, and a camera that swings slowly round him.
class MenuBackdrop final : public Component {
public:
    static MenuBackdrop& Create();
    /// True once the menu's yard is fully out of the dark.
    static bool InView();

    CharacterAnim& Orvan() const { return *_orvan; }
    /// True from the frame after the one in which the figure got its model, which was the menu's second.
    bool Dressed() const;
    /// Photographs through it show the yard as the menu does.
    Camera& View() const { return *_view; }

    /// Keeps the yard dark behind a black veil, so that the menu's buttons can show before its shaders are built.
    void Conceal();
    /// Fades the veil away.
    void Reveal();
    bool Veiled() const { return static_cast<bool>(_veil); }

    bool focusChar = false;  ///< Brings the camera close to the figure.

private:
    void BuildYard();
    void AddFigure();
    /// Its model takes a while to load, so the menu's first frame goes out without it.
    void DressFigure();
    void AddCamera();

    void Update() override;
    void MoveCamera();

    Ref<Node> _cam;
    Ref<Camera> _view;
    Ref<Widget> _veil;  ///< Empty once it has faded.
    Ref<CharacterAnim> _orvan;
    float _t = 0;
    float _animT = 0;  ///< Since the figure's last idle gesture.
    int _updates = 0;
};

}  // namespace mt
