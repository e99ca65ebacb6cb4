/*
 * Plays generated tones through the mixer's loopback, which hands back the rendered samples, and
 * judges panning, fading and streaming by measured loudness; further tests feed whole and broken
 * WAV bytes to the clip loader. AddTone makes a sound in memory, SteppedTone one as the bytes of a
 * file. The playing tests step the app and render in turn before they check a level or a source.
 */
#include <gtest/gtest.h>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "support/test_app.h"

namespace mt {
namespace {

constexpr int ToneRate = 22050;

// At 22050 samples a second, 441 Hz takes 50 samples a wave, so the one-second clip holds whole
// waves and loops without a jump.
SoundSource& AddTone(Vec3 position = {}) {
    std::vector<float> second(ToneRate);
    for (int i = 0; i < ToneRate; ++i) second[i] = 0.5f * std::sin(2 * Pi * 441 * i / ToneRate);
    SoundSource& source = Node::Create("tone", position).Add<SoundSource>();
    source.clip = MakeSoundClip(second, ToneRate);
    return source;
}

/// The level in the left and the right ear, once the device has eased into the newest settings.
Vec2 Hear(TestApp& app) {
    app.Step();
    // Rendered only to be thrown away: a level measured while the device still moves on from the
    // last settings would mix the two.
    Mixer::RenderLoopback(0.05f);
    const std::vector<Vec2> samples = Mixer::RenderLoopback(0.1f);
    Vec2 energy;
    for (const Vec2& sample : samples) energy += sample * sample;
    return glm::sqrt(energy / static_cast<float>(samples.size()));
}

TEST(Sound, ComesFromTheSideOfTheListenerThatItIsOn) {
    TestApp app;
    ASSERT_TRUE(Mixer::OpenLoopback());
    // Far from the origin, so that panning by the source's position alone, without the listener's,
    // would show.
    Node& ears = Node::Create("ears", {9000, -3000, 40});
    ears.Add<SoundListener>();
    SoundSource& source = AddTone();
    source.loop = true;
    source.Play();

    // Side is 1 for right, -1 for left and 0 for the middle. At yaw 90 the listener faces right,
    // so what lies forward in the world is at its left. A blend of 0 takes the direction away, and
    // a source right at the ears has none.
    const struct {
        float yaw;
        Vec3 offset;
        float blend;
        int side;
    } cases[] = {
        {0, Axis::Right, 1, 1}, {0, Axis::Left, 1, -1}, {0, Axis::Forward, 1, 0},  {90, Axis::Forward, 1, -1},
        {90, Axis::Back, 1, 1}, {0, Axis::Right, 0, 0}, {0, Axis::Left, 0.6f, -1}, {0, Vec3{0, 0, 0}, 1, 0},
    };
    for (const auto& [yaw, offset, blend, side] : cases) {
        ears.SetYaw(yaw);
        source.Owner().SetPosition(ears.Position() + offset);
        source.spatialBlend = blend;
        const Vec2 level = Hear(app);
        // Runs from -1, left ear only, to 1, right ear only. The tolerance of 0.5 asks that the
        // nearer ear be at least three times as loud: levels 0.1 and 0.3 give 0.2 / 0.4 = 0.5.
        const float balance = (level.y - level.x) / (level.x + level.y);
        EXPECT_NEAR(balance, side, side == 0 ? 0.05f : 0.5f) << "yaw " << yaw << ", x " << offset.x << ", " << blend;
    }
}

TEST(Sound, FadesInAStraightLineWithDistanceAndFollowsBothVolumes) {
    TestApp app;
    ASSERT_TRUE(Mixer::OpenLoopback());
    Node::Create("ears").Add<SoundListener>();
    SoundSource& source = AddTone(Axis::Forward);
    source.loop = true;
    source.minDistance = 4;
    source.maxDistance = 44;
    source.Play();
    // The undimmed level that the cases are shares of; the check after it keeps them from being
    // divided by near silence.
    const float full = Hear(app).x;
    ASSERT_GT(full, 0.1f);

    // Between 4 and 44 the share is (44 - distance) / 40, so 14 gives 30 / 40 = 0.75. The blend
    // mixes that with an undimmed sound: at 60 with blend 0.6, 0.4 * 1 + 0.6 * 0 = 0.4. The
    // volumes multiply: 0.5 * 0.4 = 0.2.
    const struct {
        float distance, blend, volume, listenerVolume, share;
    } cases[] = {
        {4, 1, 1, 1, 1},  {14, 1, 1, 1, 0.75f},   {34, 1, 1, 1, 0.25f},     {60, 1, 1, 1, 0},
        {60, 0, 1, 1, 1}, {60, 0.6f, 1, 1, 0.4f}, {1, 0, 0.5f, 0.4f, 0.2f},
    };
    for (const auto& [distance, blend, volume, listenerVolume, share] : cases) {
        source.Owner().SetPosition(Axis::Forward * distance);
        source.spatialBlend = blend;
        source.volume = volume;
        Mixer::SetVolume(listenerVolume);
        EXPECT_NEAR(Hear(app).x / full, share, 0.02f) << distance << " m, blend " << blend;
    }
    source.Owner().Destroy();
    EXPECT_LT(Hear(app).x, 0.001f);
}

TEST(Sound, EndsByItsPitchInRealTimeWithOrWithoutADevice) {
    for (const bool withDevice : {true, false}) {
        TestApp app;
        // With game time at a standstill, only real time can bring a sound to its end.
        Clock::SetTimeScale(0);
        ASSERT_TRUE(!withDevice || Mixer::OpenLoopback());
        // Time passes for the app and then for the device; the last step lets the source take in
        // what was rendered.
        const auto playFor = [&](float seconds) {
            app.RunFor(seconds);
            Mixer::RenderLoopback(seconds);
            app.Step();
        };
        SoundSource& fast = AddTone();
        SoundSource& plain = AddTone();
        SoundSource& looping = AddTone();
        for (SoundSource* source : {&fast, &plain, &looping}) source->Play();
        // Set after Play, so pitch and loop must act on a sound already started. The one-second
        // clip lasts 0.5 s at pitch 2, over by the first check at 0.7 s; at pitch 1 it is over
        // only by the second, at 1.2 s.
        fast.pitch = 2;
        looping.loop = true;

        playFor(0.7f);
        EXPECT_FALSE(fast.IsPlaying()) << withDevice;
        EXPECT_TRUE(plain.IsPlaying()) << withDevice;
        playFor(0.5f);
        EXPECT_FALSE(plain.IsPlaying()) << withDevice;
        EXPECT_TRUE(looping.IsPlaying()) << withDevice;
    }
}

/// A chunk of a WAV file.
std::string Chunk(std::string_view id, const std::string& body) {
    // The length leaves out the padding byte that evens an odd body: three bytes of body make 4 +
    // 4 + 3 + 1 = 12. It is copied as it lies in memory, which suits WAV on a little-endian
    // machine.
    const auto size = static_cast<uint32_t>(body.size());
    return std::string(id) + std::string(reinterpret_cast<const char*>(&size), 4) + body + std::string(size % 2, '\0');
}

/// A 16-bit stereo WAV file of a tone that is loud for its first half and half as loud for its second. `before` are
/// chunks between its format and its samples.
std::string SteppedTone(int rate, float seconds, const std::string& before = "") {
    using namespace std::string_literals;
    const auto frames = static_cast<uint32_t>(static_cast<float>(rate) * seconds);
    std::string file = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0"s;
    const auto append = [&](uint32_t value, int bytes) { file.append(reinterpret_cast<const char*>(&value), bytes); };
    append(rate, 4);
    // A frame is two channels of two bytes, hence 4 bytes a frame and rate * 4 a second.
    append(rate * 4, 4);
    append(4, 2);
    append(16, 2);
    file += before;
    file += "data";
    append(frames * 4, 4);
    for (uint32_t i = 0; i < frames; ++i) {
        const float level = i < frames / 2 ? 0.5f : 0.25f;
        const auto sample = static_cast<int16_t>(level * INT16_MAX * std::sin(2 * Pi * 441 * i / rate));
        append(static_cast<uint16_t>(sample), 2);
        append(static_cast<uint16_t>(sample), 2);
    }
    return file;
}

TEST(Sound, ALongClipIsReadFromItsFileAsItPlaysLoopsAndEnds) {
    const TemporaryFolder data;
    Paths::SetData(data.Path());
    ASSERT_EQ(Files::Write(data.Path() / "Audio" / "dugi.wav", SteppedTone(48000, 6)), "");
    // One clip serves both passes, so the second has to start from the beginning after the first
    // has played to the end.
    const SoundClipPtr clip = LoadSoundClip("Audio/dugi");
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->samples.empty()) << "a long clip is held whole in memory";
    EXPECT_FLOAT_EQ(clip->Duration(), 6);

    for (const bool loop : {false, true}) {
        TestApp app;
        ASSERT_TRUE(Mixer::OpenLoopback());
        SoundSource& source = Node::Create("music").Add<SoundSource>();
        source.clip = clip;
        source.loop = loop;
        source.Play();
        app.Step();
        // A quarter of a second a frame, so that the device plays through its whole queue more than once.
        const auto levelAfter = [&](float seconds) {
            float level = 0;
            for (float t = 0; t < seconds; t += 0.25f) {
                const std::vector<Vec2> samples = Mixer::RenderLoopback(0.25f);
                level = 0;
                for (const Vec2& sample : samples) level += sample.x * sample.x;
                level = std::sqrt(level / static_cast<float>(samples.size()));
                app.Step();
            }
            return level;
        };
        const float loud = levelAfter(1);
        EXPECT_GT(loud, 0.2f) << loop;
        EXPECT_NEAR(levelAfter(4) / loud, 0.5f, 0.05f) << loop;
        const float afterTheEnd = levelAfter(1.5f);
        if (loop) {
            EXPECT_NEAR(afterTheEnd / loud, 1, 0.05f);
            EXPECT_TRUE(source.IsPlaying());
        } else {
            EXPECT_EQ(afterTheEnd, 0);
            EXPECT_FALSE(source.IsPlaying());
        }
    }
}

TEST(SoundClip, ReadsWavFilesAndRefusesDamagedOnes) {
    using namespace std::string_literals;
    const std::string header = "RIFF\0\0\0\0WAVEfmt \x10\0\0\0"s;
    const std::string stereo24 = "\1\0\2\0\x40\x1F\0\0\0\0\0\0\6\0\x18\0"s;
    const std::string oddChunk = "LIST\1\0\0\0x\0"s;
    const std::string file = header + stereo24 + oddChunk + "data\6\0\0\0\x99\x34\x12\x99\xFF\xFF"s;

    const SoundClipPtr clip = DecodeWav(file);
    ASSERT_TRUE(clip);
    // Each 24-bit sample keeps its upper two bytes: 99 34 12, lowest first, becomes 0x1234, and 99
    // FF FF becomes -1. Together they are one stereo frame, 1/8000 of a second.
    EXPECT_EQ(clip->samples, (std::vector<int16_t>{0x1234, -1}));
    EXPECT_FLOAT_EQ(clip->Duration(), 1.0f / 8000);

    // A file cut short anywhere, even by its last byte, is refused rather than played in part.
    for (size_t length = 0; length < file.size(); ++length) EXPECT_FALSE(DecodeWav(file.substr(0, length))) << length;
    // The encoding, the channels, the sample rate and the sample size, each zeroed.
    for (const size_t field : {0, 2, 4, 14}) {
        EXPECT_FALSE(DecodeWav(std::string(file).replace(header.size() + field, 2, 2, '\0'))) << field;
    }
}

TEST(SoundClip, ALongClipIsLeftInItsFileWhateverChunksComeBeforeItsSamples) {
    const TemporaryFolder data;
    Paths::SetData(data.Path());
    // Tags as many tools write them, longer than the part of the file that is read first.
    const std::string tags = Chunk("LIST", "INFO" + Chunk("ICMT", std::string(70 << 10, 'x')));
    const std::string padding = Chunk("JUNK", std::string(3, '\0'));
    for (const std::string& before : {std::string(), tags, padding + tags + padding}) {
        const std::string file = SteppedTone(48000, 6, before);
        ASSERT_EQ(Files::Write(data.Path() / "Audio" / "dugi.wav", file), "");
        const SoundClipPtr clip = LoadSoundClip("Audio/dugi");
        ASSERT_TRUE(clip) << before.size();
        EXPECT_TRUE(clip->samples.empty()) << before.size() << ": held whole in memory";
        EXPECT_FLOAT_EQ(clip->Duration(), 6);
        // Compared with the same bytes decoded in memory, so that samples sought at a wrong place
        // in the file would show.
        EXPECT_EQ(clip->ReadFrames(100000, 3), DecodeWav(file)->ReadFrames(100000, 3)) << before.size();
    }
}

TEST(SoundClip, EveryDamagedFileIsToldOnceAndAMissingOneIsNot) {
    const TemporaryFolder data;
    const TemporaryFolder elsewhere;
    Paths::SetData(data.Path());
    const std::filesystem::path audio = data.Path() / "Audio";
    const std::string tone = SteppedTone(8000, 0.1f);
    // Byte 40 of the tone is where the length of its samples stands, after 12 bytes of file
    // header, 8 + 16 of format and the 4 of "data".
    for (const auto& [name, bytes] : std::initializer_list<std::pair<std::string, std::string>>{
             {"cijeli", tone},
             {"prazan", ""},
             {"sum", std::string(4096, '\x5A')},
             {"lazljivi", std::string(tone).replace(40, 4, "\xFF\xFF\xFF\x7F")},  // Its samples would run on.
             {"sa_oznakama", SteppedTone(8000, 0.1f, Chunk("LIST", std::string(70 << 10, 'x')))},
         }) {
        ASSERT_EQ(Files::Write(audio / (name + ".wav"), bytes), "");
    }
    ASSERT_EQ(Files::Write(elsewhere.Path() / "tudji.wav", tone), "");
    std::filesystem::create_symlink(elsewhere.Path() / "tudji.wav", audio / "vani.wav");
    std::filesystem::create_symlink(audio / "cijeli.wav", audio / "unutra.wav");
    std::filesystem::create_directory(audio / "mapa.wav");

    const struct {
        std::string_view name;
        bool plays;
        int warnings;
    } cases[] = {
        {"cijeli", true, 0}, {"sa_oznakama", true, 0}, {"unutra", true, 0}, {"nema", false, 0}, {"prazan", false, 1},
        {"sum", false, 1},   {"lazljivi", false, 1},   {"vani", false, 1},  {"mapa", false, 1},
    };
    for (const auto& [name, plays, warnings] : cases) {
        int told = 0;
        // The subscription ends with each pass, so warnings are counted for one file at a time.
        const Subscription counter = Log::Subscribe([&](LogLevel level, auto) { told += level == LogLevel::Warning; });
        EXPECT_EQ(static_cast<bool>(LoadSoundClip(fmt::format("Audio/{}", name))), plays) << name;
        EXPECT_EQ(told, warnings) << name;
    }
}

}  // namespace
}  // namespace mt
