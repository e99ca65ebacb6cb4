#pragma once

// Private to this folder: all that it needs of OpenAL.

#include <memory>
#include <span>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/base/math.h"

namespace mt {

/// One of the device's channels, holding a clip. It falls silent when it is destroyed, which must be before the
/// device closes.
class Voice {
public:
    struct Setting {
        float gain;
        float pitch;
        Vec3 direction;  ///< In the listener's space; its length does not matter.
        bool loop;
    };

    Voice(unsigned source, SoundClipPtr clip);
    Voice(const Voice&) = delete;
    ~Voice();

    void Set(const Setting& setting);
    void Start();
    /// Once a frame after `Start`: a clip that is read from its file is given its next samples.
    void Feed();
    bool HasEnded() const;

private:
    /// Queues the buffer with the next samples of the file. False at the clip's end, unless it loops.
    bool Queue(unsigned buffer);

    unsigned _source;
    SoundClipPtr _clip;              ///< Keeps the device's copy from being freed.
    std::vector<unsigned> _buffers;  ///< Only for a clip that is read from its file, which the voice owns.
    size_t _nextFrame = 0;
    bool _loop = false;
};

/// The one output device. While none is open, every call does nothing.
namespace SoundDevice {

bool Open();
bool OpenLoopback(int sampleRate);
void RenderLoopback(std::span<Vec2> samples);
void Close();

void SetGain(float gain);
/// Null when there is no device or it has no voice left.
std::unique_ptr<Voice> TakeVoice(const SoundClipPtr& clip);
/// Drops the device's copies of the clips that nobody holds any more.
void FreeUnusedClips();

}  // namespace SoundDevice

}  // namespace mt
