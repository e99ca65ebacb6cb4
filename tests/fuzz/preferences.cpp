// A preferences file from anywhere: every kind of value can be asked for, and the file written and read back.
#include <cstdint>
#include <cstdlib>

#include "engine/app/preferences.h"
#include "engine/base/files.h"

// Feeds arbitrary bytes to the preferences as their file, then traps unless a number and a text
// set afterwards survive a flush and a reload. The initializer points the data folder at a
// temporary one, which is static so that it outlasts every input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static const mt::TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mt;
    const auto file = Paths::User() / "preferences.json";
    if (!Files::Write(file, {reinterpret_cast<const char*>(data), size}).empty()) __builtin_trap();
    Preferences::Reload();
    // Flipping the lowest bit turns 60 into 61, so the later comparison cannot pass on the value
    // already read.
    const int number = Preferences::GetInt("fps", 60) ^ 1;
    Preferences::GetFloat("ui_skala", 1);
    const std::string name = Preferences::GetText("online_ime", "Zirko") + "!";
    Preferences::SetInt("fps", number);
    Preferences::SetText("online_ime", name);
    Preferences::Flush();
    Preferences::Reload();
    if (Preferences::GetInt("fps") != number || Preferences::GetText("online_ime") != name) __builtin_trap();
    Files::Remove(file.string() + ".damaged");
    return 0;
}
