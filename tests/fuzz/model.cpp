// A model file that a player put in place of ours: it is read or refused, and never brings the game down.
#include <cstdint>
#include <exception>

#include "engine/animation/gltf/reader.h"
#include "engine/base/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const mt::TemporaryFolder folder;
    // A file beside the model, for buffers that name it many times over.
    static const std::string written = mt::Files::Write(folder.Path() / "teret.bin", std::string(1 << 20, '\0'));
    try {
        mt::gltf::ReadBinary({reinterpret_cast<const char*>(data), size}, folder.Path());
    } catch (const std::exception&) {
        // refused: the file is damaged, and its model falls back
    }
    return 0;
}
