#pragma once

// The player's preferences, for the life of the process. Change a field, then call `Apply` to make it take effect
// and `Save` to keep it.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/input/key.h"

namespace mt {

/// Something the player does with a key of their choice.
struct InputAction {
    std::string_view id;
    std::string_view label;
    Key key;  ///< The default binding.
};

class Settings {
public:
    static inline float Sensitivity = 0.15f;
    static inline bool InvertY = false;
    static inline float VolMaster = 0.8f;
    static inline float VolMusic = 0.6f;
    static inline float VolSfx = 0.8f;
    static inline float VolVoice = 0.8f;
    static inline int Quality = 1;  ///< 0 low, 1 medium, 2 high, 3 the player's own mix.
    static inline bool Shadows = true;
    static inline bool Fog = true;
    static inline bool Fullscreen = true;
    static inline bool FirstPerson = false;
    static inline int FpsLimit = 60;  ///< 0 or less: no limit.
    static inline float UiScale = 1;
    static inline float RenderScale = 1.25f;
    static inline int Msaa = 4;
    static inline int ResW = 0;  ///< 0 or less: the display's own.
    static inline int ResH = 0;
    static inline std::string OnlineName = "Zirko";
    static inline std::string OnlineIp;
    static inline bool ForceTouch = false;  ///< The touch interface on a desktop, asked for with "--touch".

    /// Reads the stored preferences and applies them. Once per process.
    static void Load();
    static void Save();
    /// Hands the settings to the window, the renderer and the sound. Fog and the moon's shadows belong to the scene:
    /// see `GameController::ApplyQuality`.
    static void Apply();
    /// Picks a preset, with its shadows and fog, then applies and saves.
    static void SetQuality(int quality);

    /// Selects the touch interface and the lighter budgets.
    static bool IsMobile();
    /// The lowest quality, or a phone: less grass, fewer trees and fewer particles.
    static bool IsLowDetail() { return Quality == 0 || IsMobile(); }

    /// The rebindable actions, in the order of the settings window.
    static std::span<const InputAction> Actions();
    /// `Key::None` for an action that has no key.
    static Key Binding(std::string_view action);
    /// Another action that already uses the key.
    static std::optional<InputAction> Conflict(std::string_view action, Key key);
    /// Saves at once, as `ResetBindings` does.
    static void SetBinding(std::string_view action, Key key);
    static void ResetBindings();
};

}  // namespace mt
