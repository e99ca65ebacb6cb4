#pragma once

#include <string>
#include <string_view>

namespace mt {

/// Integers, reals and texts that last between runs, in one file of the per-user folder, which is read on first use.
/// A key that is missing or holds another type gives the fallback, except that a whole number is also a real. A
/// damaged file gives a warning and is kept aside.
/// Without a per-user folder they last only as long as the process.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);

    /// Writes the file if anything has changed. The application also does so when it ends.
    static void Flush();
    /// Forgets what is in memory, so that the next use reads the file again, as a new run would.
    static void Reload();
};

}  // namespace mt
