// A material file that a player put in place of ours: it is read or refused, and never brings the game down.
#include <cstdint>

#include "engine/base/files.h"
#include "engine/graphics/material.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace mt;
    static const TemporaryFolder folder;
    ReadMaterial({reinterpret_cast<const char*>(data), size}, folder.Path() / "Materijali" / "proba.json");
    return 0;
}
