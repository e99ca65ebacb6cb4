/*
 * Keeps the platform kind, the command line and an optional fixed tick count as process-wide
 * state, which the setters replace and the queries read. Nothing locks it. Until `SetArguments` is
 * called, no argument is found.
 */
#include "engine/app/platform.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/base/log.h"

namespace mt {
namespace {

#ifdef __ANDROID__
PlatformKind currentKind = PlatformKind::Android;
#else
PlatformKind currentKind = PlatformKind::Desktop;
#endif
std::vector<std::string> commandLine;
std::optional<int> fixedTicks;

}  // namespace

bool Platform::IsMobile() {
    return currentKind != PlatformKind::Desktop;
}

bool Platform::IsAndroid() {
    return currentKind == PlatformKind::Android;
}

void Platform::SetKind(PlatformKind kind) {
    currentKind = kind;
}

bool Platform::HasArgument(std::string_view argument) {
    return std::ranges::count(commandLine, argument) > 0;
}

std::optional<std::string> Platform::ArgumentAfter(std::string_view option) {
    // The bound is `i + 1`, so an option that comes last has no value and an empty command line is
    // not entered. The first match wins.
    for (size_t i = 0; i + 1 < commandLine.size(); ++i) {
        if (commandLine[i] == option) return commandLine[i + 1];
    }
    return {};
}

void Platform::SetArguments(std::vector<std::string> arguments) {
    commandLine = std::move(arguments);
}

int Platform::TickCount() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    // The mask keeps the low 31 bits: after 2147483647 the count goes on from 0, about every 25
    // days, and is never negative. A fixed count is returned unmasked.
    return fixedTicks.value_or(static_cast<int>(ticks & std::numeric_limits<int>::max()));
}

void Platform::FixTickCount(int ticks) {
    fixedTicks = ticks;
}

std::string_view Platform::Version() {
    return MT_VERSION;
}

void Platform::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace mt
