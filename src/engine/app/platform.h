#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mt {

enum class PlatformKind { Desktop, Android, OtherMobile };

/// What the program runs on and how it was started. Tests and tools may set each answer.
class Platform {
public:
    static bool IsMobile();
    static bool IsAndroid();
    static void SetKind(PlatformKind kind);

    static bool HasArgument(std::string_view argument);
    /// The argument that follows an option, if there is one.
    static std::optional<std::string> ArgumentAfter(std::string_view option);
    /// The command line, the program's own path first.
    static void SetArguments(std::vector<std::string> arguments);

    /// Milliseconds since the machine started: a seed that differs from run to run, unless it was fixed.
    static int TickCount();
    static void FixTickCount(int ticks);

    static std::string_view Version();

    /// Shows a web page in the player's browser.
    static void OpenUrl(const std::string& url);
};

}  // namespace mt
