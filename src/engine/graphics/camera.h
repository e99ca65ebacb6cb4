#pragma once

#include <optional>

#include "engine/graphics/listed.h"
#include "engine/graphics/texture.h"
#include "engine/scene/component.h"

namespace mt {

class Camera;

/// Whatever can draw what a camera sees. There is one while the application has graphics.
class CameraBackend {
public:
    virtual Bitmap Photograph(const Camera& camera, Int2 size) = 0;

protected:
    ~CameraBackend() = default;
};

struct CameraSettings {
    float fieldOfView = 60;  ///< Vertical.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    /// Above 0, the view is orthographic and reaches this far up and down. Local lights do not shine in such a view.
    float orthographicHalfHeight = 0;
    std::optional<Color> background{};  ///< Shown in place of the sky.
    bool shadows = true;
    bool postProcessing = true;
    /// Anti-aliasing as a filter, used where multisampling is asked for and the device has none.
    bool smoothEdges = false;
};

/// Looks along its node's forward. The screen shows the main camera; a disabled camera can still take photographs.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1) at the top right.
class Camera final : public Listed<Camera, Component>, public CameraSettings {
public:
    explicit Camera(const CameraSettings& settings = {}) : CameraSettings(settings) {}

    /// The first of the active cameras, or null.
    static Camera* Main();

    /// The screen's width over its height, which the renderer keeps up to date.
    static inline float ScreenAspect = 16.0f / 9;
    /// Set by the renderer for as long as it lives.
    static inline CameraBackend* Backend = nullptr;

    bool IsOrthographic() const { return orthographicHalfHeight > 0; }
    /// Half of the view's width and height: in metres if orthographic, else at a depth of 1 m.
    Vec2 HalfExtent(float aspect) const;

    /// In z, the depth in metres, which is negative behind the camera.
    Vec3 ToViewport(Vec3 worldPoint) const;
    /// In front of the camera and strictly inside the viewport, at any distance.
    bool Sees(Vec3 worldPoint) const;
    /// The unit direction from the camera through a viewport point.
    Vec3 DirectionThrough(Vec2 viewportPoint) const;

    /// Draws the scene as it is now and reads the picture back. Without graphics, it holds only the background.
    Bitmap Photograph(Int2 size) const;
};

}  // namespace mt
