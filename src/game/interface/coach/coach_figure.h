#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/bounds.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace mt {

class Camera;
class Interactable;
class TextMesh;

/// The coach's glowing figure, with the beam, the floating label and the prop that it works with. Its node stays at
/// the world's origin. Each frame, call one of `Demonstrate`, `Lead` and `Hide`.
class CoachFigure final : public Component {
public:
    /// Over and over, walks up to the thing from the player's side, presses the key and shows what comes of it.
    void Demonstrate(const Interactable& thing, Vec3 player, std::string_view keyName);
    /// Walks ahead of the player toward the goal.
    void Lead(Vec3 goal, Vec3 player);
    void Hide();

    bool IsVisible() const;

    /// Where to wait for the player: a little way along the route, or straight toward the goal when there is none.
    static Vec3 PointAhead(Vec3 player, Vec3 goal, std::span<const Vec3> route);

private:
    void OnAdded() override;

    void Stand(Vec3 position, float bob, float scale);
    void Mark(Vec3 beamCenter, Vec3 labelCenter, std::string text, Color color, float labelScale);
    /// 0 hangs the arm down, 1 holds it out.
    void Reach(float amount);
    void ShowResult(const Interactable& thing, Vec3 spot);
    void SwingDoor(Vec3 spot);
    void FetchItem(Vec3 spot);
    void WalkIn(Vec3 spot);
    /// Keeps the figure from under the touch buttons, and its name whole on the screen and clear of them as well.
    void KeepInView(Vec3 player);
    /// Of the walk up to the thing, the share that it may walk before it would pass behind a touch button, where it
    /// then stops, no further than `share`.
    static float ShareBeforeButtons(const std::function<Vec3(float)>& walk, float share);
    /// The figure's box on the screen, in viewport shares; none while some of it lies behind the camera.
    std::optional<Rect> BodyInView(const Camera& camera) const;

    Ref<Node> _body;
    Ref<Node> _arm;
    Ref<Node> _beam;
    Ref<Node> _prop;
    Ref<TextMesh> _label;
    Ref<TextMesh> _name;
    Vec3 _feet;
    float _demoT = 0;  ///< Game seconds into the demonstration.
};

}  // namespace mt
