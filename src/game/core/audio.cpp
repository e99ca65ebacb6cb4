/*
 * Plays music, ambience, rain and one-off sounds through a single `Audio` component that is made
 * on first use and kept across scenes. Its three looping sources are reused, while each one-off
 * sound gets a source of its own that destroys itself once heard. Clips come from a cache by name.
 * `Music` starts a routine that fades the old piece out, swaps the clip and fades the new one in.
 */
#include "game/core/audio.h"

#include <fmt/format.h>

#include <future>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/base/tasks.h"
#include "engine/scene/node.h"
#include "game/core/settings/settings.h"

namespace mt {
namespace {

constexpr float MusicLevel = 0.6f;
constexpr float AmbientLevel = 0.35f;
constexpr float RainLevel = 0.6f;
constexpr float FaintestRain = 0.01f;
constexpr float FadeOutSeconds = 0.6f;
constexpr float FadeInSeconds = 1.2f;
constexpr float FullVolumeMetres = 2;
constexpr float EarshotMetres = 35;
// Keeps a pitch near zero from making the wait endless: a 2-second clip at pitch 0.05 is given
// 20.1 seconds.
constexpr float SlowestPitchWaitedFor = 0.1f;
constexpr float LingerSeconds = 0.1f;

SoundClipPtr LoadClip(std::string_view name) {
    return LoadSoundClip(fmt::format("Audio/{}", name));
}

std::future<SoundClipPtr> LoadClipInBackground(const std::string& name) {
    // A packaged task cannot be copied, so a shared pointer holds it; the closure can then be
    // copied, and keeps the task alive until it has run.
    const auto task = std::make_shared<std::packaged_task<SoundClipPtr()>>([name] { return LoadClip(name); });
    std::future<SoundClipPtr> clip = task->get_future();
    Tasks::RunLong([task] { (*task)(); });
    return clip;
}

SoundSource& AddLoop(Node& node) {
    SoundSource& source = node.Add<SoundSource>();
    source.loop = true;
    return source;
}

/// Sound goes on while the game is paused, so this counts real time: a paused menu's clicks would otherwise pile up.
template <class Holder>
Routine DestroyWhenHeard(Ref<Holder> holder, float clipSeconds, float pitch) {
    co_await RealSeconds(clipSeconds / std::max(pitch, SlowestPitchWaitedFor) + LingerSeconds);
    DestroyAndClear(holder);
}

/// `holder` is the source itself, or the node that was made for it.
template <class Holder>
void PlayOnce(SoundSource& source, Holder& holder, const SoundClipPtr& clip, float volume, float pitch) {
    source.clip = clip;
    source.volume = Settings::VolSfx * volume;
    source.pitch = pitch;
    source.Play();
    // Run on the source, not on `Audio`, whose own routines `Music` stops.
    source.Run(DestroyWhenHeard<Holder>(holder, clip->Duration(), pitch));
}

}  // namespace

Audio& Audio::I() {
    if (!_i || _i->IsDestroyed()) {
        Node& node = Node::Create("Zvuk");
        node.KeepAcrossScenes();
        _i = node.Add<Audio>();
        // Must follow the assignment to `_i`, without which it returns at once. It also needs the
        // three sources that `OnAdded` makes.
        ApplyVolumes();
    }
    return *_i;
}

void Audio::OnAdded() {
    _music = AddLoop(Owner());
    _ambient = AddLoop(Owner());
    _rain = AddLoop(Owner());
}

void Audio::ApplyVolumes() {
    if (!_i) return;
    Mixer::SetVolume(Settings::VolMaster);
    _i->_music->volume = Settings::VolMusic * MusicLevel;
    _i->_ambient->volume = Settings::VolSfx * AmbientLevel;
}

SoundClipPtr Audio::Clip(std::string_view name) {
    auto& clips = I()._clips;
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    // A first request loads on the calling thread; `FadeTo` fills the cache beforehand to avoid
    // that for music.
    return clips[std::string(name)] = LoadClip(name);
}

void Audio::Music(std::string_view name) {
    Audio& player = I();
    // Asking again for the current piece does not restart it, even in the middle of its fade.
    if (name == player._musicName) return;
    player._musicName = name;
    // Ends a fade still under way, or two routines would both be setting the music volume.
    player.StopRoutines();
    player.Run(player.FadeTo(player._musicName));
}

// Takes the name by value, since `_musicName` may change while the routine is suspended.
Routine Audio::FadeTo(std::string name) {
    const float target = Settings::VolMusic * MusicLevel;
    // A piece is many megabytes, which are read while the last one fades.
    std::future<SoundClipPtr> loading;
    if (!_clips.contains(name)) loading = LoadClipInBackground(name);
    for (float t = 0; t < FadeOutSeconds; t += Clock::RealDelta()) {
        _music->volume = Lerp(target, 0, t / FadeOutSeconds);
        co_await NextFrame();
    }
    // Waits here if reading takes longer than the fade. Storing the clip first lets the call to
    // `Clip` below find it in the cache.
    if (loading.valid()) _clips.emplace(name, loading.get());
    // A piece is many megabytes, so the last one is let go, to be read again should it come back. A missing or damaged
    // one stays known as such, as every other clip does.
    std::erase_if(_clips,
                  [&](const auto& clip) { return _music->clip && clip.second == _music->clip && clip.first != name; });
    _music->clip = Clip(name);
    _music->Play();
    for (float t = 0; t < FadeInSeconds; t += Clock::RealDelta()) {
        _music->volume = Lerp(0, target, t / FadeInSeconds);
        co_await NextFrame();
    }
    _music->volume = target;
}

void Audio::Ambient(std::string_view name) {
    SoundSource& ambient = *I()._ambient;
    ambient.clip = Clip(name);
    ambient.volume = Settings::VolSfx * AmbientLevel;
    ambient.Play();
}

void Audio::StopAmbient() {
    I()._ambient->Stop();
    I()._rain->Stop();
}

void Audio::Rain(float amount) {
    SoundSource& rain = *I()._rain;
    // Fetched once, so repeated calls just adjust the volume. The loop is started only when
    // silent, and so is not set back to its beginning.
    if (!rain.clip) rain.clip = Clip("kisa");
    rain.volume = Settings::VolSfx * amount * RainLevel;
    if (amount <= FaintestRain) {
        rain.Stop();
    } else if (!rain.IsPlaying()) {
        rain.Play();
    }
}

void Audio::Play(std::string_view name, float volume, float pitch) {
    const SoundClipPtr clip = Clip(name);
    if (!clip) return;
    SoundSource& source = I().Owner().Add<SoundSource>();
    // The source is its own holder here, because its node is the shared one that carries the music
    // and must survive.
    PlayOnce(source, source, clip, volume, pitch);
}

void Audio::Play3D(std::string_view name, Vec3 position, float volume, float pitch) {
    const SoundClipPtr clip = Clip(name);
    if (!clip) return;
    Node& node = Node::Create(fmt::format("zvuk_{}", name), position);
    SoundSource& source = node.Add<SoundSource>();
    source.spatialBlend = 1;
    source.minDistance = FullVolumeMetres;
    source.maxDistance = EarshotMetres;
    // The node was made for this sound alone, so the whole of it is destroyed afterwards.
    PlayOnce(source, node, clip, volume, pitch);
}

}  // namespace mt
