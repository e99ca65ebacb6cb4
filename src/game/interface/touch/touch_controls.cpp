/*
 * Turns fingers and the left mouse button into the input state that `Controls` holds: a movement
 * vector, a look drag, button presses and two switches. Update passes each touch of the frame
 * through Begin, Follow and Release in that order, so a finger gets its role from where it lands,
 * keeps it wherever it moves and gives it up when it ends. At most one finger holds the stick and
 * one the view. Create runs Build before any Update can come, since the stick's code uses the two
 * discs made there.
 */
#include "game/interface/touch/touch_controls.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "game/core/flow/startup_gate.h"
#include "game/core/settings/controls.h"
#include "game/interface/hud/hud.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/map/map_data.h"
#include "game/multiplayer/net.h"

namespace mt {
namespace {

/// The stick's share of the screen's width. The rest turns the view.
constexpr float StickSide = 0.45f;
constexpr int MouseFinger = -1;

constexpr Color BaseColor{1, 1, 1, 0.08f};
constexpr Color KnobColor = UiKit::Red.WithAlpha(0.45f);
constexpr Color ButtonColor{0.1f, 0.05f, 0.05f, 0.55f};
constexpr float KnobDiameter = 90;
constexpr float SmallDiameter = 96;
constexpr float CaptionSize = 20;
constexpr Vec2 MenuButtonSize{100, 54};
constexpr float MenuRowY = -180;  ///< Below a long objective, above the power cells.

struct TouchButton {
    Button& button;
    Label& caption;
};

/// Unlike the kit's buttons, it makes no sound. `center` is measured from that corner of the screen.
TouchButton AddButton(Widget& layer, std::string_view text, Align corner, Vec2 center, Vec2 size) {
    auto& button = layer.Add<Button>(fmt::format("t_{}", text), ButtonColor);
    // With the pivot in its middle, MoveTo places the button's centre: {-170, 170} at the lower
    // right corner is 170 units left of it and 170 above.
    button.Pin(corner, {}, size).SetPivot(Vec2{0.5f}).MoveTo(center);
    Label& caption = UiKit::Label(button, text, CaptionSize, UiKit::TextC, Align::Center);
    caption.Stretch();
    return {button, caption};
}

TouchButton AddRoundButton(Widget& layer, std::string_view text, Vec2 center, float diameter) {
    const TouchButton round = AddButton(layer, text, Align::LowerRight, center, Vec2{diameter});
    round.button.texture = MapData::Circle();
    return round;
}

/// The mouse is a finger that is down while its left button is.
Touch MouseAsTouch() {
    // An idle mouse reports Ended every frame. That changes nothing, because Follow and Release
    // act only on a finger that holds a role.
    const TouchPhase phase = Mouse::Pressed(MouseButton::Left) ? TouchPhase::Began
                             : Mouse::Held(MouseButton::Left)  ? TouchPhase::Moved
                                                               : TouchPhase::Ended;
    return {MouseFinger, Mouse::Position(), phase};
}

}  // namespace

TouchControls& TouchControls::Create(Hud& hud) {
    auto& controls = hud.Root().Add<TouchControls>("MobilneKontrole", hud);
    controls.Stretch().SendToBack();
    controls.Build();
    _current = controls;
    return controls;
}

TouchControls::TouchControls(Hud& hud) : _hud(hud) {}

std::vector<Rect> TouchControls::ButtonAreas() {
    std::vector<Rect> areas;
    if (!_current || !_current->_hud) return areas;
    // Those of this layer and the HUD's power cells, which on a touch screen are buttons as well.
    for (Button* button : _current->_hud->Root().Owner().GetAllInChildren<Button>()) {
        if (button->IsActive()) areas.push_back(button->ScreenBounds());
    }
    return areas;
}

void TouchControls::Build() {
    // Twice the knob's travel, 220 units across, so at full pull the knob's centre sits on the
    // rim.
    _base = Circle("baza", 2 * StickR, BaseColor);
    _knob = Circle("rucica", KnobDiameter, KnobColor);

    AddActionButton("SKOK", {-170, 170}, 120, "skok");
    AddActionButton("E", {-310, 110}, 110, "interakcija");
    AddActionButton("UDARAC", {-170, 310}, 110, "napad");
    AddSwitch("SPRINT", {-320, 260}, Controls::TouchSprint);
    AddSwitch("ČUČNI", {-440, 120}, Controls::TouchCrouch);
    AddActionButton("MOZAK", {-450, 250}, SmallDiameter, "mozak");

    // The centres lie 120 units apart and the buttons are 100 wide, which leaves 20 between
    // neighbours.
    AddMenuButton("☰", -70, [this] { _hud->Toggle("pause"); });
    AddMenuButton("TORBA", -190, [this] { _hud->Toggle("inventory"); });
    AddMenuButton("MISIJE", -310, [this] { _hud->Toggle("journal"); });
    AddMenuButton("MAPA", -430, [this] { _hud->Toggle("map"); });
    // Decided once, while the controls are built: a change of `Net::Active` afterwards neither
    // adds nor removes the button.
    if (Net::Active) AddMenuButton("CHAT", -550, [this] { _hud->OpenChat(); });
}

Widget& TouchControls::Circle(std::string_view name, float diameter, Color color) {
    auto& disc = Add<Image>(name, color, MapData::Circle());
    disc.takesPointer = false;
    // Hidden until Begin puts it under a finger.
    return disc.Pin(Align::LowerLeft, {}, Vec2{diameter}).SetPivot(Vec2{0.5f}).Show(false);
}

void TouchControls::AddActionButton(std::string_view text, Vec2 center, float diameter, std::string_view action) {
    // The lambda copies the view and not its characters, so the action's text must outlive the
    // button. Build passes literals.
    AddRoundButton(*this, text, center, diameter).button.onClick = [action] { Controls::PressFromTouch(action); };
}

void TouchControls::AddSwitch(std::string_view text, Vec2 center, bool& flag) {
    const TouchButton round = AddRoundButton(*this, text, center, SmallDiameter);
    // `round` is gone when a click comes, but its caption is itself a reference, so the capture
    // binds to the label. `flag` is held by reference too and must outlive the button.
    const auto showState = [&caption = round.caption, &flag] { caption.SetColor(flag ? UiKit::Red : UiKit::TextC); };
    showState();  // The flag outlives the scene.
    round.button.onClick = [showState, &flag] {
        flag = !flag;
        showState();
    };
}

void TouchControls::AddMenuButton(std::string_view text, float x, std::function<void()> onClick) {
    AddButton(*this, text, Align::UpperRight, {x, MenuRowY}, MenuButtonSize).button.onClick = std::move(onClick);
}

void TouchControls::Update() {
    const bool menuOpen = _hud->MenuOpen() || StartupGate::IsShowing();
    // Repeated on every frame behind a menu, so the player stops even with the thumb still down.
    // That finger does not get the stick back when the menu closes: only a new touch can begin
    // one.
    if (menuOpen) ResetStick();

    // Fingers are followed behind a menu too, so that one that is lifted there is not held for ever.
    const auto track = [&](const Touch& touch) {
        // A touch that lands on a button or behind a menu never gets a role, even if it slides off
        // the button or the menu closes. Begin comes before Follow, so a new stick finger starts
        // with no pull.
        if (touch.phase == TouchPhase::Began && !menuOpen && !Ui::IsOverButton(touch.position)) Begin(touch);
        Follow(touch, menuOpen);
        if (touch.phase == TouchPhase::Ended) Release(touch.finger);
    };
    for (const Touch& touch : Touchscreen::Touches()) track(touch);
    track(MouseAsTouch());
}

void TouchControls::OnDisable() {
    Widget::OnDisable();
    // These values live outside the widget. Left as they were, the last pull would go on moving
    // the player with no finger down.
    Controls::TouchMove = Controls::TouchLook = {};
}

void TouchControls::Begin(const Touch& touch) {
    const HeldFinger finger{touch.finger, ToLocal(touch.position)};
    // Both sides are in screen pixels, while the held point is in canvas units. On a screen 2000
    // wide, x = 899 falls to the stick and x = 901 to the view. A second finger on a side that is
    // taken is ignored until it lands anew.
    if (touch.position.x >= StickSide * Ui::ScreenSize().x) {
        if (!_camFinger) _camFinger = finger;
    } else if (!_stickFinger) {
        _stickFinger = finger;
        _base->MoveTo(finger.point).Show();
        _knob->MoveTo(finger.point).Show();
    }
}

void TouchControls::Follow(const Touch& touch, bool menuOpen) {
    const Vec2 point = ToLocal(touch.position);
    if (_stickFinger && _stickFinger->id == touch.finger) {
        // Clamped, so that TouchMove is never longer than 1: a finger 55 units to the right gives
        // {0.5, 0}, one 220 units away gives {1, 0} while the knob stops at 110.
        const Vec2 pull = ClampLength(point - _stickFinger->point, StickR);
        _knob->MoveTo(_stickFinger->point + pull);
        Controls::TouchMove = pull / StickR;
    } else if (_camFinger && _camFinger->id == touch.finger) {
        // The exchange stores the new point and returns the last one, so a drag is only the way
        // covered since the previous touch report.
        const Vec2 drag = point - std::exchange(_camFinger->point, point);
        // The point above moves on behind a menu as well, so the view does not leap by the whole
        // distance once the menu closes.
        if (!menuOpen) Controls::TouchLook += drag;
    }
}

void TouchControls::Release(int finger) {
    if (_stickFinger && _stickFinger->id == finger) ResetStick();
    if (_camFinger && _camFinger->id == finger) _camFinger.reset();
}

// Leaves the view's finger alone, and may be called when no finger holds the stick.
void TouchControls::ResetStick() {
    _stickFinger.reset();
    Controls::TouchMove = {};
    _base->Show(false);
    _knob->Show(false);
}

}  // namespace mt
