#pragma once

#include <fmt/format.h>

#include <string_view>

#include "engine/base/event.h"

namespace mt {

enum class LogLevel { Info, Warning, Error };

/// Whole lines, flushed as they are written, from any thread: information to standard output, the rest to standard
/// error.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, std::string_view line);

    /// The handler runs on the thread that writes, one line at a time.
    [[nodiscard]] static Subscription Subscribe(std::function<void(LogLevel, std::string_view)> handler);
};

}  // namespace mt
