#include "game/core/settings/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>
#include <variant>

#include "engine/app/display.h"
#include "engine/app/platform.h"
#include "engine/app/preferences.h"
#include "engine/graphics/quality.h"
#include "game/core/audio.h"

namespace mt {
namespace {

constexpr int LowQuality = 0;
constexpr int MediumQuality = 1;
constexpr int HighQuality = 2;

constexpr float LeastRenderScale = 0.5f;
constexpr float GreatestRenderScale = 2;
/// 0 to 2 are the presets; the settings window's toggles make it custom.
constexpr int CustomQuality = 3;
/// What a window leaves of the desktop for its frame and the task bar.
constexpr Int2 DesktopMargin{80, 120};
constexpr int DefaultBinding = -1;

constexpr std::array<InputAction, 22> RebindableActions{{
    {"naprijed", "Naprijed", Key::W},
    {"nazad", "Nazad", Key::S},
    {"lijevo", "Lijevo", Key::A},
    {"desno", "Desno", Key::D},
    {"sprint", "Sprint", Key::LeftShift},
    {"skok", "Skok", Key::Space},
    {"cucanj", "Čučanje", Key::LeftCtrl},
    {"interakcija", "Interakcija", Key::E},
    {"inventar", "Inventar", Key::Tab},
    {"mapa", "Mapa", Key::M},
    {"misije", "Misije", Key::J},
    {"pauza", "Pauza", Key::Escape},
    {"kamera", "Prvo/treće lice", Key::V},
    {"chat", "Chat (online)", Key::T},
    {"mozak", "MOZAK (vodič)", Key::G},
    {"moc_haker", "Moć: Haker", Key::Digit1},
    {"moc_brzina", "Moć: Brzina", Key::Digit2},
    {"moc_um", "Moć: Um (IQ)", Key::Digit3},
    {"moc_vatra", "Moć: Vatrena kugla", Key::Q},
    {"moc_krug", "Moć: Vatreni krug", Key::R},
    {"moc_nevidljivost", "Moć: Nevidljivost", Key::Digit4},
    {"moc_lampa", "Lampa", Key::F},
}};

struct StoredSetting {
    std::string_view key;
    std::variant<bool*, int*, float*, std::string*> field;
};

constexpr std::array<StoredSetting, 19> StoredSettings{{
    {"osjetljivost", &Settings::Sensitivity},
    {"obrnuto_y", &Settings::InvertY},
    {"vol_glavna", &Settings::VolMaster},
    {"vol_muzika", &Settings::VolMusic},
    {"vol_efekti", &Settings::VolSfx},
    {"vol_govor", &Settings::VolVoice},
    {"kvalitet", &Settings::Quality},
    {"sjene", &Settings::Shadows},
    {"magla", &Settings::Fog},
    {"cijeli_ekran", &Settings::Fullscreen},
    {"prvo_lice", &Settings::FirstPerson},
    {"fps", &Settings::FpsLimit},
    {"ui_skala", &Settings::UiScale},
    {"rezolucija", &Settings::RenderScale},
    {"msaa", &Settings::Msaa},
    {"res_w", &Settings::ResW},
    {"res_h", &Settings::ResH},
    {"online_ime", &Settings::OnlineName},
    {"online_ip", &Settings::OnlineIp},
}};

/// The settings window's ranges. A stored value beyond them could make the game unusable in a way the window cannot
/// show or put right (an interface scaled past the screen), so it is brought within them. Any other stored value keeps
/// its meaning, though no button offers it: the window then marks none.
struct Range {
    float least, greatest;
};
constexpr Range SensitivityRange{0.03f, 0.6f};
constexpr Range VolumeRange{0, 1};
constexpr Range UiScaleRange{0.75f, 1.5f};
constexpr Range RenderScaleRange{0.75f, 1.5f};
/// A target frame rate below this would make the game too slow to put right; 0 or less is no limit.
constexpr int LeastFrameRate = 10;
/// The sample counts that the renderer takes; on a device that offers fewer it uses the most that it has.
constexpr std::array SampleChoices{1, 2, 4, 8};

/// The keys that the player chose, by action.
std::map<std::string, Key, std::less<>> chosenKeys;

/// A field with nothing stored keeps the value it has.
struct ReadInto {
    std::string_view key;

    void operator()(bool* field) const { *field = Preferences::GetInt(key, *field) == 1; }
    void operator()(int* field) const { *field = Preferences::GetInt(key, *field); }
    void operator()(float* field) const { *field = Preferences::GetFloat(key, *field); }
    void operator()(std::string* field) const { *field = Preferences::GetText(key, *field); }
};

struct WriteFrom {
    std::string_view key;

    void operator()(const bool* field) const { Preferences::SetInt(key, *field); }
    void operator()(const int* field) const { Preferences::SetInt(key, *field); }
    void operator()(const float* field) const { Preferences::SetFloat(key, *field); }
    void operator()(const std::string* field) const { Preferences::SetText(key, *field); }
};

std::string BindingKey(const InputAction& action) {
    return fmt::format("tipka_{}", action.id);
}

void UsePhoneDefaults() {
    Settings::Quality = LowQuality;
    Settings::RenderScale = 0.85f;
    Settings::Msaa = 2;
}

/// Early versions stored a blurry render scale on desktops. It is raised once; what the player picks later stands.
void MigrateRenderScale() {
    if (Preferences::GetInt("rez_v2") != 0) return;
    Preferences::SetInt("rez_v2", 1);
    if (!Platform::IsMobile()) Settings::RenderScale = std::max(Settings::RenderScale, 1.0f);
}

void Limit(float& value, Range range, float otherwise) {
    value = std::isfinite(value) ? Clamp(value, range.least, range.greatest) : otherwise;
}

void Limit(int& value, std::span<const int> choices, int otherwise) {
    if (std::ranges::find(choices, value) == choices.end()) value = otherwise;
}

/// The fields that a control limits, as they were before the stored values were read.
struct Defaults {
    float sensitivity = Settings::Sensitivity;
    std::array<float, 4> volumes{Settings::VolMaster, Settings::VolMusic, Settings::VolSfx, Settings::VolVoice};
    int quality = Settings::Quality;
    float uiScale = Settings::UiScale;
    float renderScale = Settings::RenderScale;
    int msaa = Settings::Msaa;
};

/// Within the ranges; what is not a number, or not a count that the renderer takes, gives way to the default.
void LimitToTheControls(const Defaults& before) {
    Limit(Settings::Sensitivity, SensitivityRange, before.sensitivity);
    const std::array volumes{&Settings::VolMaster, &Settings::VolMusic, &Settings::VolSfx, &Settings::VolVoice};
    for (size_t i = 0; i < volumes.size(); ++i) Limit(*volumes[i], VolumeRange, before.volumes[i]);
    if (Settings::Quality < LowQuality || Settings::Quality > CustomQuality) Settings::Quality = before.quality;
    if (Settings::FpsLimit > 0) Settings::FpsLimit = std::max(Settings::FpsLimit, LeastFrameRate);
    Limit(Settings::UiScale, UiScaleRange, before.uiScale);
    Limit(Settings::RenderScale, RenderScaleRange, before.renderScale);
    Limit(Settings::Msaa, SampleChoices, before.msaa);
}

void LoadBindings() {
    chosenKeys.clear();
    for (const InputAction& action : RebindableActions) {
        const auto key = static_cast<Key>(Preferences::GetInt(BindingKey(action), DefaultBinding));
        if (key > Key::None && key < Key::Count) chosenKeys.emplace(action.id, key);
    }
}

void ApplyWindowMode() {
    const Int2 desktop = Display::DesktopSize();
    Int2 size{Settings::ResW > 0 ? Settings::ResW : desktop.x, Settings::ResH > 0 ? Settings::ResH : desktop.y};
    if (!Settings::Fullscreen) size = glm::min(size, desktop - DesktopMargin);
    Display::SetMode(size, Settings::Fullscreen);
}

QualityLevel LevelOf(int preset) {
    return preset == LowQuality      ? QualityLevel::Low
           : preset == MediumQuality ? QualityLevel::Medium
                                     : QualityLevel::High;
}

void ApplyRenderQuality(Quality& quality) {
    const bool phone = Platform::IsMobile();
    if (Settings::Quality <= HighQuality) quality.level = LevelOf(Settings::Quality);
    quality.shadows = Settings::Shadows;
    quality.halfSizeTextures = phone && Settings::Quality == LowQuality;
    quality.anisotropicFiltering = !phone;
    quality.detailBias = phone ? 1 : 2;
    quality.renderScale = Clamp(Settings::RenderScale, LeastRenderScale, GreatestRenderScale);
    quality.samples = Settings::Msaa;
}

}  // namespace

void Settings::Load() {
    if (Platform::IsMobile()) UsePhoneDefaults();
    const Defaults defaults;
    for (const auto& [key, field] : StoredSettings) std::visit(ReadInto{key}, field);
    LimitToTheControls(defaults);
    MigrateRenderScale();
    LoadBindings();
    ForceTouch = Platform::HasArgument("--touch");
    Apply();
}

void Settings::Save() {
    for (const auto& [key, field] : StoredSettings) std::visit(WriteFrom{key}, field);
    for (const InputAction& action : RebindableActions) {
        const auto chosen = chosenKeys.find(action.id);
        const int number = chosen == chosenKeys.end() ? DefaultBinding : static_cast<int>(chosen->second);
        Preferences::SetInt(BindingKey(action), number);
    }
    Preferences::Flush();
}

void Settings::Apply() {
    Display::SetFrameRateLimit(FpsLimit);
    if (!Platform::IsMobile()) ApplyWindowMode();
    ApplyRenderQuality(mt::Quality::Current());
    Audio::ApplyVolumes();
}

void Settings::SetQuality(int quality) {
    Quality = quality;
    if (quality >= LowQuality && quality <= HighQuality) Shadows = Fog = quality != LowQuality;
    Apply();
    Save();
}

bool Settings::IsMobile() {
    return Platform::IsMobile() || ForceTouch;
}

std::span<const InputAction> Settings::Actions() {
    return RebindableActions;
}

Key Settings::Binding(std::string_view action) {
    if (const auto chosen = chosenKeys.find(action); chosen != chosenKeys.end()) return chosen->second;
    const auto known = std::ranges::find(RebindableActions, action, &InputAction::id);
    return known == RebindableActions.end() ? Key::None : known->key;
}

std::optional<InputAction> Settings::Conflict(std::string_view action, Key key) {
    for (const InputAction& other : RebindableActions) {
        if (other.id != action && Binding(other.id) == key) return other;
    }
    return std::nullopt;
}

void Settings::SetBinding(std::string_view action, Key key) {
    chosenKeys[std::string(action)] = key;
    Save();
}

void Settings::ResetBindings() {
    chosenKeys.clear();
    Save();
}

}  // namespace mt
