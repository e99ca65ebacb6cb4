// A sound file that a player put in place of ours: it is decoded or refused, and never brings the game down. The bytes
// go straight to the decoder, whose reading of the chunks `LoadSoundClip` shares, as a file would be far slower.
#include <cstdint>

#include "engine/audio/sound_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    mt::DecodeWav({reinterpret_cast<const char*>(data), size});
    return 0;
}
