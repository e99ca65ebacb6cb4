// A preferences file from anywhere: every kind of value can be asked for, and the file written and read back.
#include <cstdint>

#include "engine/app/preferences.h"
#include "engine/base/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mt;
    static const TemporaryFolder home;
    static const bool chosen = (setenv("XDG_DATA_HOME", home.Path().c_str(), 1), true);
    (void)chosen;
    const auto file = Paths::User() / "preferences.json";
    if (!Files::Write(file, {reinterpret_cast<const char*>(data), size}).empty()) __builtin_trap();
    Preferences::Reload();
    const int number = Preferences::GetInt("fps", 60);
    Preferences::GetFloat("ui_skala", 1);
    const std::string name = Preferences::GetText("online_ime", "Zirko");
    Preferences::SetInt("fps", number + 1);
    Preferences::SetText("online_ime", name + "!");
    Preferences::Flush();
    Preferences::Reload();
    if (Preferences::GetInt("fps") != number + 1 || Preferences::GetText("online_ime") != name + "!") __builtin_trap();
    Files::Remove(file.string() + ".damaged");
    return 0;
}
