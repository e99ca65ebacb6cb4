/*
 * Builds the settings window from the current values in Settings and writes changes straight back
 * to them. Toggles and sliders write through Writing and leave the window standing, while buttons
 * that carry a mark or a key name go through Refresh, which builds everything anew so that the
 * captions are right. Only _tab, _rebind and onClose outlast a rebuild; _list and _warning are
 * replaced by it. Changing a key takes two steps: a click in KeyRow notes the action and takes the
 * focus, and OnKeystroke receives the next key.
 */
#include "game/interface/menu/settings_panel.h"

#include <fmt/format.h>

#include "engine/app/display.h"
#include "engine/app/platform.h"
#include "engine/input/input.h"
#include "game/characters/player/player_controller.h"
#include "game/core/audio.h"
#include "game/core/flow/game_controller.h"
#include "game/core/settings/settings.h"
#include "game/interface/kit/ui_kit.h"

namespace mt {
namespace {

// The order must match the cases in SettingsPanel::Build, which picks the tab by its index.
constexpr std::string_view Tabs[] = {"Grafika", "Zvuk", "Kontrole"};
constexpr float OptionHeight = 36;
// Lies outside Qualities, which ends at 2, so no preset is marked while it is set.
constexpr int CustomQuality = 3;
constexpr std::string_view WaitingCaption = "… pritisni tipku …";

constexpr std::pair<int, const char*> Qualities[] = {{0, "Niska"}, {1, "Srednja"}, {2, "Visoka"}};
constexpr std::pair<float, const char*> RenderScales[] = {{0.75f, "75%"}, {1, "100%"}, {1.25f, "125%"}, {1.5f, "150%"}};
constexpr std::pair<int, const char*> SampleCounts[] = {{1, "Isklj."}, {2, "2x"}, {4, "4x"}, {8, "8x"}};
constexpr std::pair<int, const char*> FrameLimits[] = {{30, "30"}, {60, "60"}, {120, "120"}, {0, "Bez"}};

std::string Marked(bool current, std::string_view caption) {
    return fmt::format("{}{}", current ? "● " : "", caption);
}

/// A handler that writes a setting and then, if there is one, calls `after`.
template <class T>
std::function<void(T)> Writing(T& setting, void (*after)() = nullptr) {
    // The handler keeps a reference, so the setting must outlive the widget; the ones passed in
    // this code all belong to Settings. The value is written first, so that `after` already sees
    // it.
    return [&setting, after](T value) {
        setting = value;
        if (after) after();
    };
}

void ToggleRow(Widget& list, std::string_view label, bool& setting, void (*after)() = nullptr) {
    UiKit::MakeToggle(UiKit::Row(list, label), setting, Writing(setting, after));
}

// Like ToggleRow it does not refresh: a rebuild would take the slider away in the middle of a
// drag.
void SliderRow(Widget& list, std::string_view label, float min, float max, float& setting, void (*after)() = nullptr) {
    UiKit::MakeSlider(UiKit::Row(list, label).SetMinimum({0, OptionHeight}), min, max, setting,
                      Writing(setting, after));
}

// Shadows and fog are part of what a preset stands for, so setting one by hand turns the quality
// into the custom one.
void ApplyAsCustomQuality() {
    Settings::Quality = CustomQuality;
    Settings::Apply();
}

/// The player reads the setting when he spawns; one already in the game takes the change at once.
void ApplyView() {
    if (PlayerController* player = GameController::Player()) player->firstPerson = Settings::FirstPerson;
}

ScrollView& ViewOf(const Widget& list) {
    return *list.Owner().GetInParents<ScrollView>();
}

}  // namespace

SettingsPanel& SettingsPanel::Open(Widget& parent, std::function<void()> onClose) {
    SettingsPanel& panel = parent.Add<SettingsPanel>("Postavke");
    panel.Stretch();
    panel.onClose = std::move(onClose);
    panel.Build();
    return panel;
}

// Filters, sorts by area and cuts to four. From 1280×720, 1920×1080, 1920×1080 again, 1024×600 and
// 2560×1440 it gives 2560×1440, 1920×1080 and 1280×720: the repeat is skipped and 600 lines are
// too few. Sizes of equal area keep the display's order.
std::vector<Int2> SettingsPanel::OfferedResolutions(std::span<const Int2> modes) {
    constexpr int LeastHeight = 720;
    constexpr size_t MostOffered = 4;
    std::vector<Int2> offered;
    for (const Int2& mode : modes) {
        if (mode.y >= LeastHeight && std::ranges::count(offered, mode) == 0) offered.push_back(mode);
    }
    std::ranges::stable_sort(offered, std::greater{}, [](Int2 mode) { return mode.x * mode.y; });
    // The minimum matters when fewer than four are left, as resize would otherwise pad the list
    // with made-up sizes.
    offered.resize(std::min(offered.size(), MostOffered));
    return offered;
}

// Clear destroys all the widgets, so a warning has to be set after this has run, not before.
void SettingsPanel::Build() {
    Clear();
    Widget& content = UiKit::Window(*this, {820, 600}, "POSTAVKE");
    // Calls Build and not Refresh, so that a newly opened tab starts at its top.
    const auto open = [this](size_t tab) {
        _tab = tab;
        Build();
    };
    UiKit::Tabs(content, Tabs, _tab, open, 180);

    _list = UiKit::ScrollArea(content, 390);
    switch (_tab) {
        case 0: Graphics(); break;
        case 1: Sound(); break;
        default: ControlsTab();
    }
    // Outside the scrolling list, so it stays in view wherever the list stands.
    _warning = UiKit::Label(content, "", 17, UiKit::Warning);
    const auto back = [this] { Close(); };
    UiKit::Btn(content, "NAZAD", back, 200);
}

void SettingsPanel::Refresh() {
    // Read before Build, which replaces the list and its scroll view; the second ViewOf finds the
    // new one.
    const float scrolled = ViewOf(*_list).Scrolled();
    Build();
    ViewOf(*_list).ScrollTo(scrolled);
}

// Removal comes last because onClose is a member of this window. An empty onClose is allowed.
void SettingsPanel::Close() {
    Settings::Save();
    if (onClose) onClose();
    Remove();
}

template <class T, size_t Count>
void SettingsPanel::Choices(std::string_view label, const std::pair<T, const char*> (&options)[Count], T current,
                            std::function<void(T)> choose, float width) {
    Widget& row = UiKit::Row(*_list, label);
    for (const auto& [value, caption] : options) {
        const auto pick = [this, choose, picked = value] {
            choose(picked);
            Refresh();
        };
        // The tolerance is relative, so a scale that is off by a rounding error still counts as
        // current. For the value 0, no frame limit, it shrinks to nothing and asks for an exact
        // match: with a limit of 30 the difference is 30, and 0 stays unmarked.
        UiKit::Btn(row, Marked(std::abs(value - current) <= value * 1e-6f, caption), pick, width, OptionHeight);
    }
}

void SettingsPanel::Graphics() {
    // The type is spelled out because it cannot be deduced from a plain function; the rows below
    // pass a std::function that Writing has made.
    Choices<int>("Kvalitet grafike", Qualities, Settings::Quality, Settings::SetQuality, 130);
    Choices("Rezolucija prikaza", RenderScales, Settings::RenderScale, Writing(Settings::RenderScale, Settings::Apply),
            90);
    Choices("Zaglađivanje ivica (AA)", SampleCounts, Settings::Msaa, Writing(Settings::Msaa, Settings::Apply), 90);
    ToggleRow(*_list, "Sjene", Settings::Shadows, ApplyAsCustomQuality);
    ToggleRow(*_list, "Magla", Settings::Fog, ApplyAsCustomQuality);
    Choices("Ograničenje sličica (FPS)", FrameLimits, Settings::FpsLimit, Writing(Settings::FpsLimit, Settings::Apply),
            90);
    if (!Platform::IsMobile()) {
        ToggleRow(*_list, "Cijeli ekran", Settings::Fullscreen, Settings::Apply);
        Resolutions();
    }
    // Nothing is applied after the write, as the note beneath it tells the player.
    SliderRow(*_list, "Veličina interfejsa", 0.75f, 1.5f, Settings::UiScale);
    UiKit::Label(*_list, "Veličina interfejsa se primjenjuje pri sljedećem otvaranju ekrana.", 15, UiKit::Muted);
}

void SettingsPanel::Resolutions() {
    UiKit::Label(*_list, "Rezolucija ekrana", 19);
    Widget& row = UiKit::HBox(*_list);
    const auto offer = [&](Int2 size, const std::string& caption, float width) {
        // The size is copied, since this handler runs long after the function has returned. Unlike
        // the other rows, a pick here is saved at once and does not wait for the back button.
        const auto pick = [this, size] {
            Settings::ResW = size.x;
            Settings::ResH = size.y;
            Settings::Apply();
            Settings::Save();
            Refresh();
        };
        UiKit::Btn(row, Marked(size == Int2(Settings::ResW, Settings::ResH), caption), pick, width, OptionHeight, 15);
    };

    const Int2 native = Display::DesktopSize();
    // Zero by zero is stored for the desktop's own size. On a 2560×1440 desktop the same size may
    // also be offered by number below, and only the one that was picked gets the mark.
    offer({0, 0}, fmt::format("Izvorna ({}×{})", native.x, native.y), 230);
    for (const Int2& size : OfferedResolutions(Display::Modes()))
        offer(size, fmt::format("{}×{}", size.x, size.y), 120);
}

void SettingsPanel::Sound() {
    SliderRow(*_list, "Glavna glasnoća", 0, 1, Settings::VolMaster, Audio::ApplyVolumes);
    SliderRow(*_list, "Muzika", 0, 1, Settings::VolMusic, Audio::ApplyVolumes);
    SliderRow(*_list, "Efekti", 0, 1, Settings::VolSfx, Audio::ApplyVolumes);
    SliderRow(*_list, "Govor", 0, 1, Settings::VolVoice, Audio::ApplyVolumes);
}

void SettingsPanel::ControlsTab() {
    SliderRow(*_list, "Osjetljivost kamere", 0.03f, 0.6f, Settings::Sensitivity);
    ToggleRow(*_list, "Obrnuta vertikalna osa", Settings::InvertY);
    ToggleRow(*_list, "Pogled iz prvog lica (V)", Settings::FirstPerson, ApplyView);
    // On mobile the tab ends with this hint, and no key rows are built.
    if (Settings::IsMobile()) {
        UiKit::Label(
            *_list,
            "Na mobitelu: lijevi joystick za kretanje, prevlačenje desne strane ekrana za kameru, dugmad za akcije.",
            17, UiKit::Muted);
        return;
    }

    UiKit::Label(*_list, "Klikni tipku pa pritisni novu. Miš: kamera · lijevi klik: napad · točkić: zum.", 16,
                 UiKit::Muted);
    for (const InputAction& action : Settings::Actions()) KeyRow(action);
    const auto reset = [this] {
        Settings::ResetBindings();
        Refresh();
    };
    UiKit::Btn(*_list, "Vrati zadane tipke", reset, 260, 38);
}

void SettingsPanel::KeyRow(const InputAction& action) {
    const std::string caption =
        action.id == _rebind ? std::string(WaitingCaption) : KeyName(Settings::Binding(action.id));
    // A click on another row while one is waiting moves the wait there, as there is only one
    // _rebind. The focus goes to the window itself and not to the button, which the refresh
    // destroys.
    const auto await = [this, id = action.id] {
        _rebind = id;
        Focus();
        Refresh();
    };
    UiKit::Btn(UiKit::Row(*_list, action.label), caption, await, 220, OptionHeight);
}

void SettingsPanel::OnKeystroke(const Keystroke& stroke) {
    // Such strokes are passed over and the wait goes on.
    if (stroke.key == Key::None || stroke.repeat) return;
    // Emptied whatever the outcome, so the refresh below shows a key name again; after a conflict
    // the player has to click the row once more.
    const std::string action = std::exchange(_rebind, {});
    Unfocus();

    // Escape calls the change off, except for the action "pauza", which can itself be given
    // Escape.
    const bool cancelled = stroke.key == Key::Escape && action != "pauza";
    // A key that belongs to another action is refused, and the old binding stays.
    const std::optional<InputAction> rival = cancelled ? std::nullopt : Settings::Conflict(action, stroke.key);
    if (!cancelled && !rival) Settings::SetBinding(action, stroke.key);
    // Must come before the warning is set, because it replaces the label with an empty one.
    Refresh();
    if (!rival) return;
    _warning->SetText(
        fmt::format("Tipka {} je već zauzeta za „{}“. Odaberi drugu.", KeyName(stroke.key), rival->label));
}

}  // namespace mt
