/*
 * Builds the yard behind the main menu and runs the figure and camera in it. Create puts the
 * scenery, the figure and the camera under one node, and from then on Update drives everything: it
 * gives the figure its model on the second call, plays idle gestures and moves the camera. Conceal
 * and Reveal work apart from that cycle, through the camera's enabled state and a black canvas
 * held in _veil. Whether that reference is still set is also what InView answers from.
 */
#include "game/interface/menu/menu_backdrop.h"

#include "engine/audio/sound_listener.h"
#include "engine/base/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/characters/body/character_anim.h"
#include "game/characters/body/horns.h"
#include "game/core/settings/settings.h"
#include "game/geometry/builder.h"
#include "game/interface/kit/fade_out.h"
#include "game/interface/kit/ui_kit.h"
#include "game/world/atmosphere/atmosphere.h"

namespace mt {
namespace {

constexpr Vec3 Trees[] = {{9, 0, -2}, {12, 0, 3}, {-12, 0, 6}};
constexpr Vec3 Puddles[] = {{1.5f, 0, 2}, {-2.5f, 0, 3}, {0.5f, 0, -2.5f}};
constexpr float FigureYaw = 200;
constexpr float SecondsBetweenGestures = 7;
/// The first is part of the menu's first frame.
constexpr int DressingUpdate = 2;

// A place on a circle round the vertical axis through the origin, where the figure stands. The
// camera looks at target, not at the axis, so WideShot, aiming at x = 1.2, leaves the figure off
// centre, while CloseShot centres it.
struct Shot {
    float radius, height;
    Vec3 target;
};
constexpr Shot WideShot{.radius = 5.4f, .height = 2, .target = {1.2f, 1.2f, 0}};
constexpr Shot CloseShot{.radius = 2.4f, .height = 1.6f, .target = {0, 1.45f, 0}};
constexpr float SwingRadians = 0.35f;
constexpr float SwingRate = 0.12f;
constexpr float FollowRate = 2;
constexpr float SnapSeconds = 0.1f;
/// Beneath the menu's own canvas.
constexpr int VeilOrder = 5;
constexpr float RevealSeconds = 0.8f;

}  // namespace

MenuBackdrop& MenuBackdrop::Create() {
    MenuBackdrop& backdrop = Node::Create("MeniScena").Add<MenuBackdrop>();
    Atmosphere::Create(backdrop.Owner(), true);
    backdrop.BuildYard();
    backdrop.AddFigure();
    backdrop.AddCamera();
    return backdrop;
}

// Also false when no backdrop is in the scene.
bool MenuBackdrop::InView() {
    const MenuBackdrop* backdrop = Scene::Find<MenuBackdrop>();
    return backdrop && !backdrop->Veiled();
}

void MenuBackdrop::BuildYard() {
    Builder builder(Owner());
    builder.Box({0, -0.5f, 0}, {60, 1, 60}, "asfalt", {.surface = "beton"});
    builder.Building(
        {.x0 = -8, .z0 = -14, .x1 = 8, .z1 = -6, .height = 7, .material = "cigla", .south = {{8, 3, 0, 3.2f}}});
    builder.Barrel({3, 0, -2}, "rdja");
    Atmosphere::Fire(Owner(), {3, 1, -2}, Settings::IsMobile());
    builder.Crate({-2.5f, 0, -1.5f}, 0.9f, 0);
    builder.Crate({-3.3f, 0, -0.8f}, 0.7f, 25);
    builder.Car({-6, 0, 2}, 50, "rdja");
    builder.Fence({-20, 0, -3}, {-10, 0, -3}, 2.6f);
    for (const Vec3& position : Trees) builder.Tree(position, 7);
    for (const Vec3& position : Puddles) Atmosphere::Puddle(Owner(), position, Random::Range(0.7f, 1.4f));
    builder.PointLight({-1.5f, 3.5f, -2.5f}, {0.85f, 0.12f, 0.08f}, 6, 10);
}

void MenuBackdrop::AddFigure() {
    _orvan = Owner().AddChild("Orvan", {}, YawRotation(FigureYaw)).Add<CharacterAnim>();
}

void MenuBackdrop::DressFigure() {
    _orvan->Load("Orvan");
    Horns::Apply(_orvan.Get());
}

bool MenuBackdrop::Dressed() const {
    return _updates > DressingUpdate;
}

// Ends with MoveCamera, so the camera already stands in its shot before the first Update.
void MenuBackdrop::AddCamera() {
    _cam = Owner().AddChild("Kamera");
    _cam->Add<SoundListener>();
    _view = _cam->Add<Camera>(CameraSettings{.fieldOfView = 45});
    Atmosphere::ConfigureCamera(*_view);
    MoveCamera();
}

// The veil is there for Reveal to fade, since switching the camera on alone would show the yard at
// a stroke. It lies over the whole canvas and so must not take the pointer.
void MenuBackdrop::Conceal() {
    _view->SetEnabled(false);  // The screen is black without a camera.
    Canvas& canvas = UiKit::MakeCanvas("zastor", VeilOrder);
    Image& veil = canvas.Add<Image>("zastor", Colors::Black);
    veil.takesPointer = false;
    veil.Stretch();
    _veil = &canvas;
}

// Works without an earlier Conceal too: the camera is simply enabled and there is nothing to fade.
void MenuBackdrop::Reveal() {
    _view->SetEnabled(true);
    if (_veil) FadeOut::Create(*_veil, 0, RevealSeconds);
}

void MenuBackdrop::Update() {
    if (++_updates == DressingUpdate) DressFigure();
    _t += Clock::Delta();
    _animT += Clock::Delta();
    if (_animT > SecondsBetweenGestures) {
        // Gestures started from the character panel do not touch this timer, so an idle one may
        // follow them closely.
        _animT = 0;
        Random::Chance(0.5f) ? _orvan->DoAttack() : _orvan->Use();
    }
    _orvan->Set(0, true, 0, false);
    MoveCamera();
}

void MenuBackdrop::MoveCamera() {
    const Shot& shot = focusChar ? CloseShot : WideShot;
    // The sine term runs from 0 to 2, so the angle stays between Pi and Pi + 0.7, and one swing
    // there and back takes about 52 seconds. At _t = 0 the angle is Pi + 0.35, which puts the wide
    // shot at about (-1.85, 2, -5.07).
    const float angle = Pi + SwingRadians * (1 + std::sin(SwingRate * _t));
    const Vec3 wanted{shot.radius * std::sin(angle), shot.height, shot.radius * std::cos(angle)};
    // During the first 0.1 seconds the camera jumps to its place, or the menu would open with a
    // glide from wherever the node was created. Later it covers a share of the remaining way each
    // frame, 1/30 at 60 frames a second, and the clamp keeps a frame longer than half a second
    // from overshooting. A change of focusChar therefore glides, though the point looked at
    // changes at once.
    _cam->SetPosition(_t < SnapSeconds ? wanted : Lerp(_cam->Position(), wanted, Clamp01(FollowRate * Clock::Delta())));
    _cam->LookAt(shot.target);
}

}  // namespace mt
