#include "game/interface/menu/shader_rehearsal.h"

#include <array>
#include <map>
#include <set>
#include <typeindex>

#include "engine/graphics/camera.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/light.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/quality.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui.h"
#include "game/core/settings/settings.h"
#include "game/geometry/mats.h"
#include "game/geometry/primitives.h"
#include "game/geometry/sign.h"
#include "game/interface/kit/ui_kit.h"
#include "game/interface/menu/menu_backdrop.h"
#include "game/world/atmosphere/atmosphere.h"

namespace mt {
namespace {

/// Out of sight of the menu's camera, and of its lights.
constexpr Vec3 Stage{0, -6000, 0};
constexpr Vec3 CameraOffset{0, 0.5f, -3};
constexpr Int2 PhotoSize{64, 36};
/// Large enough for two steps of bloom, which draw with other shaders than the first.
constexpr Int2 YardPhotoSize{128, 72};
/// The photographs of the empty yard that come before its drawables, a few shaders a frame.
struct EmptyYardShot {
    bool sky = true;
    bool smoothEdges = true;
    bool screenSized = false;
};
constexpr EmptyYardShot EmptyYard[] = {
    {.sky = false, .smoothEdges = false},  // bloom and grading
    {},                                    // the sky, and the smoothing of edges
    // The first picture as large as the screen costs a few tenths of a second more than later ones, besides its
    // shaders; an empty one costs the least.
    {.screenSized = true},
};
constexpr size_t EmptyYardSteps = std::size(EmptyYard);
constexpr float FromAboveHalfHeight = 2;
/// The interface's pictures and round clip, as the minimap has them: small, all but clear, and there for as long as
/// the menu.
constexpr float PictureSize = 4;
constexpr Color Faint{0, 0, 0, 0.02f};
/// As the map's pictures of the hub are taken.
constexpr Color MapBackground{0.16f, 0.2f, 0.14f};
int MapSamples() {
    return Settings::IsMobile() ? 1 : 4;
}

/// Every material that the game loads by name, and the kinds that it makes in code.
constexpr std::array NamedMaterials{
    "asfalt",  "beton",   "beton_tamni", "cigla",       "crvena", "drvo",   "guma",         "kamen", "kora",
    "lim",     "lisce",   "lokva",       "metal_tamni", "ograda", "osnova", "papir",        "rdja",  "staklo",
    "svjetlo", "tkanina", "trava",       "trava_vlati", "zemlja", "zid",    "nocni_pogled",
};

constexpr std::array Patterns{"crijep", "ekran", "iglice", "izlozi", "kora", "lisce", "sobe", "tlo", "vrata"};

/// The lights that a surface is drawn under, in the order that a new player meets them.
enum class Lighting { Moon, MoonAndLamp, FromAbove, Indoors, IndoorsWithLamp };
constexpr std::array Lightings{Lighting::Moon, Lighting::MoonAndLamp, Lighting::FromAbove, Lighting::Indoors,
                               Lighting::IndoorsWithLamp};

bool HasMoon(Lighting lighting) {
    return lighting != Lighting::Indoors && lighting != Lighting::IndoorsWithLamp;
}

bool HasLamp(Lighting lighting) {
    return lighting == Lighting::MoonAndLamp || lighting == Lighting::IndoorsWithLamp;
}

/// What decides which shader a surface is drawn with.
auto KindOf(const Material& material) {
    const auto sampled = [](const TexturePtr& texture) {
        return texture ? 1 + texture->HowSampled().repeats * 2 + texture->HowSampled().mipMaps * 4 : 0;
    };
    return std::tuple{material.shading,          material.blend,
                      material.vertexColors,     material.variation > 0,
                      sampled(material.baseMap), sampled(material.normalMap)};
}

/// What decides which shaders a drawable is drawn with, as far as it can be told without drawing it.
auto DrawnAlike(const Drawable& drawable) {
    std::vector<decltype(KindOf(Material{}))> kinds;
    for (const MaterialPtr& material : drawable.materials) {
        if (material) kinds.push_back(KindOf(*material));
    }
    return std::tuple{std::type_index(typeid(drawable)), drawable.shadows, std::move(kinds)};
}

/// Ground and road markings are drawn whole, and so clamped at their edges.
MaterialPtr Clamped(Material material) {
    material.baseMap = Share(Bitmap::Filled(4, 4), {.repeats = false});
    return Share(std::move(material));
}

/// As the open world's ground is, with grain in place of stains.
MaterialPtr Ground() {
    Material ground{.name = "teren", .variation = 1};
    if (const MaterialPtr grain = LoadMaterial("Materijali/uzorak_tlo")) ground.grainMap = grain->baseMap;
    return Clamped(std::move(ground));
}

std::vector<MaterialPtr> Materials() {
    std::vector<MaterialPtr> materials{
        Mats::Solid({0.5f, 0.5f, 0.5f}),
        Mats::Solid({1, 0.9f, 0.7f}, 0.6f, 0, true),
        Share(Material{.name = "boje", .vertexColors = true}),
        Share({.shading = Shading::Unlit, .blend = Blend::Alpha, .baseColor = {1, 0.1f, 0.05f, 0.22f}}),
        Ground(),
        Clamped({.name = "linije", .blend = Blend::Alpha}),
    };
    for (const char* name : NamedMaterials) materials.push_back(Mats::Get(name));
    for (const char* pattern : Patterns) {
        materials.push_back(Mats::Patterned(Mats::Solid({0.9f, 0.75f, 0.45f}, 0.9f, 0, true), pattern));
        materials.push_back(Mats::Patterned(Mats::Get("beton"), pattern));
    }
    std::set<decltype(KindOf(Material{}))> kinds;
    std::erase_if(materials, [&](const MaterialPtr& material) { return !kinds.insert(KindOf(*material)).second; });
    return materials;
}

int QualityKey() {
    const Quality& quality = Quality::Current();
    return (static_cast<int>(quality.level) * 2 + quality.shadows) * 64 + quality.samples;
}

int FinishedAt = -1;     ///< The quality at which every pairing has been drawn.
bool YardShown = false;  ///< Its shaders outlive the menu.

/// Switches off the moon, which some pairings do without, and tells what to switch on again.
std::vector<Ref<Light>> PutOutMoons() {
    std::vector<Ref<Light>> moons;
    for (Light* light : Scene::FindAll<Light>()) {
        if (light->type != LightType::Directional || !light->IsEnabled()) continue;
        light->SetEnabled(false);
        moons.emplace_back(light);
    }
    return moons;
}

}  // namespace

ShaderRehearsal& ShaderRehearsal::Create(Node& parent, MenuBackdrop& yard) {
    ShaderRehearsal& rehearsal = parent.AddChild("proba_sjencenja", Stage).Add<ShaderRehearsal>();
    if (YardShown) return rehearsal;
    yard.Conceal();
    rehearsal._yard = yard;
    return rehearsal;
}

bool ShaderRehearsal::Finished() {
    return FinishedAt == QualityKey();
}

void ShaderRehearsal::Forget() {
    FinishedAt = -1;
    YardShown = false;
}

void ShaderRehearsal::Start() {
    AddSubjects();
    AddFire();
    AddPictures();
    for (const Ref<Node>& subject : _subjects) subject->SetActive(false);
    for (const Ref<Node>& picture : _pictures) picture->SetActive(false);

    Node& camera = Owner().AddChild("kamera", CameraOffset, LookRotation(-CameraOffset));
    _camera = camera.Add<Camera>(CameraSettings{.farPlane = 50});
    _camera->SetEnabled(false);  // It only takes photographs.
    Node& lamp = Owner().AddChild("lampa", CameraOffset, LookRotation(-CameraOffset));
    _spot = lamp.Add<Light>(LightSettings{.type = LightType::Spot, .range = 12, .spotAngle = 50, .castsShadows = true});
    _spot->SetEnabled(false);
}

void ShaderRehearsal::AddSubjects() {
    for (const MaterialPtr& material : Materials()) {
        Node& subject = Owner().AddChild("predmet");
        Primitives::Add(subject, "kugla", Shape::Sphere, material, {0.4f, 0.5f, 0});
        Primitives::Add(subject, "pod", Shape::Cube, Mats::Solid({0.3f, 0.3f, 0.3f}), {0, -0.1f, 0}, {4, 0.2f, 4});
        _subjects.emplace_back(&subject);
    }
    Node& sign = Owner().AddChild("natpis");
    Signs::Add(sign, {.text = "PROBA", .position = {0, 0.6f, 0}, .yaw = 180, .size = 0.05f});
    _subjects.emplace_back(&sign);
}

void ShaderRehearsal::AddPictures() {
    Canvas& canvas = UiKit::MakeCanvas("proba_slike", 0);
    Image& disc = canvas.Add<Image>("krug", Faint);
    disc.clip = ClipShape::Circle;
    disc.Pin(Align::LowerLeft, {}, Vec2(PictureSize));
    const auto keep = [&](Widget& picture) { _pictures.emplace_back(picture.Owner()); };
    keep(disc);
    keep(disc.Add<Image>("ravna", Faint).Stretch());
    // Sprites, and maps with mip maps whose sides are or are not powers of two.
    const TexturePtr pictures[] = {UiKit::Gradient(1, 0), Share(Bitmap::Filled(4, 4), {.repeats = false}),
                                   Share(Bitmap::Filled(6, 3), {.repeats = false})};
    for (const TexturePtr& picture : pictures) {
        keep(disc.Add<Image>("slika", Faint, picture).Stretch());
        keep(canvas.Add<Image>("slika", Faint, picture).Pin(Align::LowerLeft, {}, Vec2(PictureSize)));
    }
}

void ShaderRehearsal::HideYard() {
    std::map<decltype(DrawnAlike(std::declval<const Drawable&>())), size_t> groups;
    for (Drawable* drawable : _yard->Owner().GetAllInChildren<Drawable>()) {
        if (!drawable->IsEnabled()) continue;
        const auto [group, isNew] = groups.try_emplace(DrawnAlike(*drawable), groups.size());
        if (isNew) _yardGroups.emplace_back();
        _yardGroups[group->second].emplace_back(drawable);
        drawable->SetEnabled(false);
    }
}

void ShaderRehearsal::RehearseYard() {
    if (!_yard->Dressed()) return;
    if (_yardStep == 0) HideYard();
    Camera& view = _yard->View();
    const CameraSettings settings = view;
    Int2 size = YardPhotoSize;
    if (_yardStep < EmptyYardSteps) {
        const EmptyYardShot& shot = EmptyYard[_yardStep];
        if (!shot.sky) view.background = Colors::Black;
        view.smoothEdges &= shot.smoothEdges;
        if (shot.screenSized) size = glm::max(Int2(Ui::ScreenSize()), YardPhotoSize);
    } else {
        for (const Ref<Drawable>& drawable : _yardGroups[_yardStep - EmptyYardSteps]) {
            if (drawable) drawable->SetEnabled(true);
        }
    }
    view.Photograph(size);
    static_cast<CameraSettings&>(view) = settings;
    if (++_yardStep < EmptyYardSteps + _yardGroups.size()) return;
    _yard->Reveal();
    _yard = nullptr;
    YardShown = true;
}

void ShaderRehearsal::AddFire() {
    Node& fire = Owner().AddChild("vatra");
    Atmosphere::Fire(fire, {0, 0, 0}, false);
    Atmosphere::Smoke(fire, {0, 0.5f, 0}, false, 1);
    fire.AddChild("kisa", {0, 2, 0})
        .Add<ParticleSystem>(ParticleSettings{
            .material = LoadMaterial("Materijali/kisa"), .speed = 4, .size = 0.02f, .rate = 50, .outdoorsOnly = true});
    _subjects.emplace_back(&fire);
}

void ShaderRehearsal::LateUpdate() {
    if (!std::exchange(_menuDrawn, true)) return;
    if (_yard) return RehearseYard();
    if (_picturesShown < _pictures.size()) {
        if (const Ref<Node>& picture = _pictures[_picturesShown++]) picture->SetActive(true);
        return;
    }
    if (Finished()) return;  // The shaders outlive the menu.
    if (_quality != QualityKey()) {
        _quality = QualityKey();
        _next = 0;
    }
    if (_next == Lightings.size() * _subjects.size()) return;
    Take(_next++);
    if (_next < Lightings.size() * _subjects.size()) return;
    FinishedAt = _quality;
}

void ShaderRehearsal::Take(size_t take) {
    const Lighting lighting = Lightings[take / _subjects.size()];
    Node& subject = *_subjects[take % _subjects.size()];
    subject.SetActive(true);
    _spot->SetEnabled(HasLamp(lighting));
    const bool fromAbove = lighting == Lighting::FromAbove;
    _camera->orthographicHalfHeight = fromAbove ? FromAboveHalfHeight : 0;
    _camera->postProcessing = !fromAbove;
    _camera->background = fromAbove ? std::optional(MapBackground) : std::nullopt;
    const std::vector<Ref<Light>> moons = HasMoon(lighting) ? std::vector<Ref<Light>>{} : PutOutMoons();
    const int samples =
        std::exchange(Quality::Current().samples, fromAbove ? MapSamples() : Quality::Current().samples);
    _camera->Photograph(PhotoSize);
    Quality::Current().samples = samples;
    for (const Ref<Light>& moon : moons) {
        if (moon) moon->SetEnabled(true);
    }
    _spot->SetEnabled(false);
    subject.SetActive(false);
}

}  // namespace mt
