#pragma once

#include <memory>

#include "engine/audio/sound_clip.h"
#include "engine/base/registry.h"
#include "engine/scene/component.h"

namespace mt {

class Voice;

/// Plays one clip from its node, in real time whatever the time scale. The fields may change while it plays, though
/// another clip needs another `Play`. With no device it keeps time in silence, so its callers cannot tell.
class SoundSource : public Component {
public:
    SoundSource();
    ~SoundSource() override;

    /// Starts from the beginning, with the fields as they are at the end of this frame. Without a clip it stops.
    void Play();
    /// Disabling or destroying the source stops it too.
    void Stop();
    bool IsPlaying() const { return Playing.Contains(*this); }

    SoundClipPtr clip;
    bool loop = false;
    float volume = 1;        ///< 0..1.
    float pitch = 1;         ///< A factor on the speed.
    float spatialBlend = 0;  ///< 0 is the same from anywhere; 1 comes from the node and fades with distance.
    float minDistance = 1;   ///< At full volume up to here,
    float maxDistance = 50;  ///< and falling in a straight line to silence here.

private:
    friend class Mixer;

    void OnDisable() override { Stop(); }

    /// Brings the voice up to date, or the silent clock, and notices the clip's end.
    void Advance(const Node* ears);
    void AimVoice(const Node* ears);

    static inline Registry<SoundSource> Playing;

    std::unique_ptr<Voice> _voice;  ///< Null with no device, or when all its voices were taken.
    bool _starting = false;
    float _secondsLeft = 0;  ///< Of the clip, at its own speed.
};

}  // namespace mt
