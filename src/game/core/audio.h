#pragma once

// The game's one sound player: a piece of music, a loop of ambience, the rain, and short sounds either flat or placed
// in the world. Clips are named as in the resource folder "Audio/", and one that is missing plays nothing. The player
// comes into being on first use and outlives scenes, so `Audio::Play("klik")` works from anywhere on the main thread.

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace mt {

class SoundSource;

class Audio : public Component {
public:
    static Audio& I();

    /// Takes up the volumes of `Settings`. Does nothing before the player exists.
    static void ApplyVolumes();
    /// Null when it is missing. Each name is looked for once.
    static SoundClipPtr Clip(std::string_view name);

    /// Fades over to a piece, unless it is the one that was last asked for.
    static void Music(std::string_view name);
    static void Ambient(std::string_view name);
    /// Stops the rain too.
    static void StopAmbient();
    /// How hard it is heard to rain, 0..1.
    static void Rain(float amount);

    static void Play(std::string_view name, float volume = 1, float pitch = 1);
    /// The sound stays where it started.
    static void Play3D(std::string_view name, Vec3 position, float volume = 1, float pitch = 1);

private:
    void OnAdded() override;
    Routine FadeTo(std::string name);

    static inline Ref<Audio> _i;

    Ref<SoundSource> _music;
    Ref<SoundSource> _ambient;
    Ref<SoundSource> _rain;
    std::map<std::string, SoundClipPtr, std::less<>> _clips;
    std::string _musicName;
};

}  // namespace mt
