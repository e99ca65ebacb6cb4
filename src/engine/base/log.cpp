/*
 * Builds the whole line first, then prints it and raises it to subscribers under one lock, so
 * lines from different threads neither mix nor overtake each other.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>

namespace mt {
namespace {

// Recursive, because handlers run with the lock held and may log in turn.
std::recursive_mutex mutex;
Event<LogLevel, std::string_view> written;

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    constexpr std::string_view Prefixes[] = {"", "warning: ", "error: "};
    const std::string text = fmt::format("{}{}\n", Prefixes[static_cast<int>(level)], line);
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;

    const std::scoped_lock lock(mutex);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
    written.Raise(level, line);
}

Subscription Log::Subscribe(std::function<void(LogLevel, std::string_view)> handler) {
    const std::scoped_lock lock(mutex);
    return written.Subscribe(std::move(handler));
}

}  // namespace mt
