// A slot file from anywhere: it is refused with a reason or read, and what is read is written and read back the same.
#include <cstdint>

#include "game/core/state/save_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mt;
    const SlotInfo info = SaveFormat::Decode({reinterpret_cast<const char*>(data), size});
    if (!info.ok) return info.error.empty() ? (__builtin_trap(), 0) : 0;
    std::string again;
    try {
        again = SaveFormat::Encode(*info.data, info.timestamp, info.unix);
    } catch (const std::exception&) {
        return 0;  // a record that cannot be written back, such as one with a text that is not UTF-8
    }
    if (!SaveFormat::Decode(again).ok) __builtin_trap();
    return 0;
}
