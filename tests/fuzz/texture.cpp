// A picture file that a player put in place of ours: it is decoded or refused, and never brings the game down. The
// bytes go straight to the decoder, which `LoadTexture` and the model reader share, as a file would be far slower.
#include <cstdint>

#include "engine/graphics/texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mt::Bitmap::Decode({reinterpret_cast<const char*>(data), size});
    return 0;
}
