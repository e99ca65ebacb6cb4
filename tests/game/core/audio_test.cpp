/*
 * Drives the static Audio calls and reads the outcome from the sound sources in the scene. TestApp
 * steps the time, so fades and the lives of one-shot sounds can be checked at set moments. Where
 * the time scale is set to 0, the sounds have to go on by a clock that the pause does not stop.
 */
#include "game/core/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/core/settings/settings.h"
#include "support/test_app.h"
#include "support/test_model.h"

namespace mt {
namespace {

// The tests rely on the order: 0 is the music, 1 the ambience and 2 the rain.
std::vector<SoundSource*> PlayerSources() {
    return Audio::I().Owner().GetAllInChildren<SoundSource>();
}

TEST(Audio, MusicFadesOverWhilePausedAndCarriesOnIntoTheNextScene) {
    TestApp app;
    Settings::VolMusic = 0.5f;
    Clock::SetTimeScale(0);
    const SoundSource& music = *PlayerSources()[0];
    Audio::Music("muzika_istrazivanje");
    app.RunFor(1);

    Audio::Music("muzika_meni");
    app.RunFor(0.3f);
    // Held weakly, so that the last check of the change can tell whether the player itself still
    // keeps the old piece.
    const std::weak_ptr<const SoundClip> first = Audio::Clip("muzika_istrazivanje");
    EXPECT_EQ(music.clip, first.lock());
    // Full volume is 0.3 here. After 0.3 s the old piece is down to half, 0.15; at 1.2 s the new
    // one has climbed to half; 0.7 s later, across the scene change, it is at 0.3.
    EXPECT_NEAR(music.volume, 0.15f, 0.015f);
    app.RunFor(0.9f);
    EXPECT_EQ(music.clip, Audio::Clip("muzika_meni"));
    EXPECT_NEAR(music.volume, 0.15f, 0.015f);
    EXPECT_TRUE(first.expired()) << "The last piece is kept as well as the one playing.";

    Scene::Define("next", [] { Audio::Music("muzika_meni"); });
    Scene::Load("next");
    app.RunFor(0.7f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.volume, 0.3f);
}

TEST(Audio, LoopsFollowTheWeatherAndTheSettings) {
    TestApp app;
    const SoundSource& ambient = *PlayerSources()[1];
    const SoundSource& rain = *PlayerSources()[2];
    Audio::Rain(0.5f);
    EXPECT_TRUE(rain.IsPlaying());
    EXPECT_FLOAT_EQ(rain.volume, 0.24f);
    // So faint a rain counts as none: the source is stopped, not left playing almost silently.
    Audio::Rain(0.005f);
    EXPECT_FALSE(rain.IsPlaying());

    Audio::Ambient("vjetar");
    Audio::Rain(1);
    Settings::VolMaster = 0.3f;
    Settings::VolSfx = 0.2f;
    // Both loops are already playing, so Apply has to reach running sources as well as the mixer,
    // which holds the master volume.
    Settings::Apply();
    EXPECT_TRUE(ambient.IsPlaying());
    EXPECT_FLOAT_EQ(ambient.volume, 0.07f);
    EXPECT_FLOAT_EQ(Mixer::Volume(), 0.3f);
    Audio::StopAmbient();
    EXPECT_FALSE(ambient.IsPlaying() || rain.IsPlaying());
}

TEST(Audio, OneShotsClearThemselvesAwayEvenWhilePausedAndMissingOnesLeaveNothing) {
    TestApp app;
    Clock::SetTimeScale(0);
    const size_t loops = PlayerSources().size();
    Audio::Play("nema");
    Audio::Play3D("nema", {});
    EXPECT_EQ(Scene::FindAll<SoundSource>().size(), loops);

    Audio::Play("zamah", 1, 0.05f);
    Audio::Play3D("zamah", {1, 2, 3}, 1, 0.05f);
    Audio::Music("muzika_meni");  // It cancels the player's fades, and must cancel nothing else.
    // With these arguments a one-shot lasts at least ten times its clip's length, and is gone
    // within 0.2 s after that.
    app.RunFor(Audio::Clip("zamah")->Duration() * 10);
    EXPECT_EQ(Scene::FindAll<SoundSource>().size(), loops + 2);
    EXPECT_TRUE(Scene::Find("zvuk_zamah"));
    app.RunFor(0.2f);
    EXPECT_EQ(Scene::FindAll<SoundSource>().size(), loops);
    EXPECT_FALSE(Scene::Find("zvuk_zamah"));
}

TEST(Audio, ADamagedClipIsToldOnceHoweverOftenItIsAskedFor) {
    TestApp app;
    TestData data;
    // These two files hold four characters and no sound. Exactly two warnings are due, though klik
    // is asked for four times and muzika_meni twice.
    data.Add("Audio/muzika_meni.wav", "RIFF");
    data.Add("Audio/klik.wav", "RIFF");
    data.Borrow("Audio/muzika_istrazivanje.wav");
    int warnings = 0;
    const Subscription counter = Log::Subscribe([&](LogLevel level, auto) { warnings += level == LogLevel::Warning; });
    for (const char* music : {"muzika_meni", "muzika_istrazivanje", "muzika_meni", "muzika_istrazivanje"}) {
        Audio::Play("klik");
        Audio::Music(music);
        app.RunFor(2);
    }
    EXPECT_EQ(warnings, 2);
}

}  // namespace
}  // namespace mt
