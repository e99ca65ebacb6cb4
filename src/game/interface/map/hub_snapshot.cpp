// The hub's map is a photograph: taken from above in daylight, with nobody in it, and graded to read like a map. It is
// taken in narrow strips, one to a frame: all at once would stall the start of a game and need some 80 MB of render
// targets, and even a wide strip costs the main thread as much as the frame itself.

#include <array>

#include "engine/base/tasks.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/effect.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/skinned_renderer.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "game/characters/body/npc_base.h"
#include "game/characters/player/player_controller.h"
#include "game/core/settings/settings.h"
#include "game/interface/map/map_data.h"
#include "game/multiplayer/remote_player.h"

namespace mt {
namespace {

/// A scene's first pictures cost the most, so the strips wait until they are drawn. The picture itself comes a frame
/// before its first strip, as the renderer's setting room aside for it is as much work as a frame.
constexpr int SettlingFrames = 9;
constexpr int StripRows = 64;
constexpr float CameraHeight = 220;
constexpr CameraSettings FromAbove{
    .nearPlane = 1, .farPlane = 400, .background = Color{0.16f, 0.2f, 0.14f}, .postProcessing = false};

constexpr Color Daylight{0.62f, 0.62f, 0.6f};
constexpr Vec3 SunAngles{62, 145, 0};
constexpr LightSettings Sun{.type = LightType::Directional,
                            .color = {1, 0.97f, 0.9f},
                            .intensity = 1.35f,
                            .castsShadows = true,
                            .shadowStrength = 0.55f};

constexpr Vec3 LumaWeights{0.299f, 0.587f, 0.114f};
constexpr float Saturation = 0.82f;
constexpr float Gamma = 0.8f;
constexpr Vec3 Gain{1.05f, 1.07f, 1.12f};

bool IsPartOfSomeone(const Component& part) {
    const Node& node = part.Owner();
    return node.GetInParents<PlayerController>() || node.GetInParents<NpcBase>() || node.GetInParents<RemotePlayer>();
}

/// Dresses the scene for the photograph, for as long as it lives.
class Studio {
public:
    explicit Studio(int samples) {
        Hide(MeshRenderer::All, IsPartOfSomeone);
        Hide(SkinnedRenderer::All, IsPartOfSomeone);
        Hide(Effect::All, [](const Effect&) { return true; });
        Hide(Light::All, [](const Light&) { return true; });
        _sun.Add<Light>(Sun);
        Environment::Current().ambient = AmbientLight::Flat(Daylight);
        Environment::Current().fog.enabled = false;
        Quality::Current().samples = samples;
    }
    Studio(const Studio&) = delete;

    ~Studio() {
        for (Component* hidden : _hidden) hidden->SetEnabled(true);
        _sun.Destroy();
        Environment::Current() = _environment;
        Quality::Current() = _quality;
    }

private:
    template <class T, class Test>
    void Hide(const Registry<T>& all, Test test) {
        for (T& component : all) {
            if (!test(component)) continue;
            component.SetEnabled(false);
            _hidden.push_back(&component);
        }
    }

    const Environment _environment = Environment::Current();
    const Quality _quality = Quality::Current();
    Node& _sun = Node::Create("MapaSunce", {}, Euler(SunAngles));
    std::vector<Component*> _hidden;
};

Int2 PictureSize() {
    const float width = Settings::IsMobile() ? 1024 : 2048;
    return {width, RoundToInt(width * MapData::Hub.height / MapData::Hub.width)};
}

/// The picture's rows from `firstRow` up, which is from the south northward.
Bitmap PhotographStrip(Int2 pictureSize, int firstRow) {
    const int rows = std::min(StripRows, pictureSize.y - firstRow);
    const float metresPerRow = MapData::Hub.height / pictureSize.y;
    const Vec3 eye{MapData::Hub.Center().x, CameraHeight,
                   MapData::Hub.Max().y - (firstRow + rows / 2.0f) * metresPerRow};

    const Studio studio(Settings::IsMobile() ? 1 : 4);
    Camera& camera = Node::Create("MapaKamera", eye, LookRotation(Axis::Down, Axis::Back)).Add<Camera>(FromAbove);
    camera.orthographicHalfHeight = rows * metresPerRow / 2;
    Bitmap strip = camera.Photograph({pictureSize.x, rows});
    camera.Owner().Destroy();
    return strip;
}

/// Paler, lighter and a little cooler. The curves are tabulated, as there are millions of pixels.
void Grade(Bitmap& picture) {
    constexpr int StepsPerByte = 4;
    std::array<Pixel, 255 * StepsPerByte + 1> curves;
    for (size_t i = 0; i < curves.size(); ++i) {
        const Vec3 lifted = std::pow(static_cast<float>(i) / (curves.size() - 1), Gamma) * Gain;
        curves[i] = ToPixel({lifted.x, lifted.y, lifted.z});
    }
    Tasks::ForEach(picture.height, [&](int y) {
        for (int x = 0; x < picture.width; ++x) {
            Pixel& pixel = picture.At(x, y);
            const Vec3 color(pixel.r, pixel.g, pixel.b);
            const glm::ivec3 step =
                (color * Saturation + Dot(color, LumaWeights) * (1 - Saturation)) * Vec3(StepsPerByte);
            pixel = {curves[step.x].r, curves[step.y].g, curves[step.z].b};
        }
    });
}

TexturePtr halfMade;  ///< The picture being made; null between pictures.

/// Returns the picture with its last strip, and null until then. Each strip goes to the picture as it is taken, and
/// the renderer takes it from there before the next frame, so the whole picture is never in memory twice.
TexturePtr TakeNextStrip() {
    const Int2 size = PictureSize();
    if (!halfMade) {
        halfMade = Texture::Arriving(size.x, size.y, {.repeats = false});
        return nullptr;
    }

    Bitmap strip = PhotographStrip(size, halfMade->RowsArrived());
    Grade(strip);
    halfMade->Arrive(strip);
    return halfMade->RowsArrived() < size.y ? nullptr : std::exchange(halfMade, nullptr);
}

/// One strip a frame, however many views wait.
TexturePtr Develop() {
    static int64_t lastFrame = -1;
    if (std::exchange(lastFrame, Clock::Frame()) == Clock::Frame()) return nullptr;
    return TakeNextStrip();
}

}  // namespace

void MapData::ForgetSnapshot() {
    Snapshot = nullptr;
    halfMade = nullptr;
}

Routine MapData::Build() {
    for (int frame = 0; !Snapshot; ++frame) {
        if (frame >= SettlingFrames) Snapshot = Develop();
        co_await NextFrame();
    }
}

}  // namespace mt
