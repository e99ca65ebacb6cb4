/*
 * Turns a pitch, a length and a seed into a note. Saz, Piano, Drum and Pipe add up modes that ring
 * and die, while Frula, Strings and Bass run oscillators through filters, sample by sample, under
 * a swell. The held ones sound on past `seconds` for a release, so that notes can overlap; Drum
 * and Pipe ignore the length. Saz and Piano share StringPair and differ in their Wire and in the
 * knock they add.
 */
#include "sounds/instruments.h"

namespace mt::assets {
namespace {

/// What sets one kind of string apart.
struct Wire {
    int partials;
    float struckAt;   ///< The fraction of its length; partials with a node there stay silent.
    float stiffness;  ///< Sharpens the upper partials.
    float rolloff;    ///< How much weaker the upper partials start,
    float damping;    ///< and how much sooner they die.
    float decay;
};

/// Two strings a hair apart, whose slow beating keeps the note alive.
Signal StringPair(const Wire& wire, float hertz, float seconds, int seed) {
    constexpr float DamperSeconds = 0.6f;
    Hiss dice(seed);
    // The strings beat at the difference of their pitches: 0.001 at 440 Hz is 0.44 beats a second.
    const float mistuning = dice.Between(0.0008f, 0.0022f);
    std::vector<Mode> modes;
    for (int n = 1; n <= wire.partials; ++n) {
        // Stiff strings stretch their overtones: with the piano's 3e-4 the eighth partial is
        // nearly 1 percent sharp.
        const float partial = hertz * n * std::sqrt(1 + wire.stiffness * n * n);
        // The sine is the string's shape at the striking point. Struck at 0.12, the eighth partial
        // gets 0.125 of its weight, being close to a node.
        const float gain = std::sin(Pi * n * wire.struckAt) / std::pow(n, wire.rolloff) * dice.Between(0.8f, 1);
        const float decay = wire.decay / (1 + wire.damping * partial / 1000);
        modes.push_back({partial, decay, gain * 0.6f});
        // The second string is weaker and dies sooner, so the beating fades as the note goes on.
        modes.push_back({partial * (1 + mistuning), decay * 0.7f, gain * 0.4f});
    }
    Signal note = Ring(modes);
    // This can cut the note but not lengthen it; a ring that has died earlier keeps its own
    // length.
    note.resize(std::min(note.size(), Samples(seconds + DamperSeconds)));
    FadeOut(note, DamperSeconds);
    return note;
}

}  // namespace

Signal Saz(float hertz, float seconds, int seed) {
    constexpr Wire Steel{
        .partials = 18, .struckAt = 0.13f, .stiffness = 4e-5f, .rolloff = 1.15f, .damping = 1.1f, .decay = 1.15f};
    Signal note = StringPair(Steel, hertz, seconds, seed);
    Add(note, Burst({.hertz = 2800, .attack = 0.0005f, .decay = 0.004f}, seed), 0, 0.25f);
    // The body's two modes stay at the same pitch whatever note is played.
    Add(note, Ring({{215, 0.035f, 0.08f}, {430, 0.025f, 0.05f}}));
    return note;
}

Signal Piano(float hertz, float seconds, int seed) {
    constexpr Wire Felted{
        .partials = 8, .struckAt = 0.12f, .stiffness = 3e-4f, .rolloff = 2.3f, .damping = 1.3f, .decay = 2.4f};
    constexpr float HammerSeconds = 0.006f;
    constexpr float Level = 2;
    const Signal strings = StringPair(Felted, hertz, seconds, seed);
    Signal note = Burst({.hertz = 160, .attack = 0.003f, .decay = 0.025f}, seed);
    // The knock can be shorter than the strings, and the loop writes over the strings' whole
    // length.
    note.resize(std::max(note.size(), strings.size()));
    for (size_t i = 0; i < strings.size(); ++i) {
        // The strings swell in under the hammer, at half strength after 3 ms, so they do not start
        // with a click.
        note[i] += Level * strings[i] * SmoothStep(i * SampleSeconds / HammerSeconds);
    }
    return note;
}

Signal Frula(float hertz, float seconds, int seed) {
    constexpr float Release = 0.14f;
    Hiss hiss(seed);
    const float vibratoHertz = hiss.Between(4.6f, 5.3f);
    Phase phase;
    Filter pipe(hertz * 2, 5);
    Filter lips(2600, 1.2f);
    return Synthesize(seconds + Release, [&](float time) {
        // Vibrato waits a quarter of a second and grows over the next 0.8 s, so quick notes stay
        // plain.
        const float vibrato = std::sin(2 * Pi * vibratoHertz * time) * SmoothStep((time - 0.25f) / 0.8f);
        // The note starts 1.8 percent flat and slides up; after 0.05 s it is about 0.7 percent
        // flat.
        const float scoop = -0.018f * std::exp(-time / 0.05f);
        const float angle = phase.NextRadians(hertz * (1 + scoop + 0.006f * vibrato));
        // The overtones are whole multiples of one angle, so they stay locked together while the
        // pitch bends.
        const float tone = std::sin(angle) + 0.2f * std::sin(2 * angle) + 0.13f * std::sin(3 * angle);
        const float air = hiss();
        const float breath = 0.45f * pipe.Band(air) + lips.Band(air) * (0.05f + 0.14f * std::exp(-time / 0.06f));
        const float pressure = 0.8f + 0.2f * std::sin(Pi * time / seconds) + 0.09f * vibrato;
        return 0.5f * (tone + breath) * pressure * Swell(time, seconds + Release, 0.08f, Release + 0.06f);
    });
}

Signal Strings(float hertz, float seconds, int seed) {
    constexpr float Rise = 1.7f;
    constexpr float Release = 1.7f;
    struct Player {
        Phase phase;
        float hertz;
    };
    Hiss dice(seed);
    std::vector<Player> players;
    for (const float mistuning : {-0.0035f, 0.0f, 0.004f}) {
        // Random starting points keep the three saws from jumping together at the first sample.
        const Phase start(dice.Between(0, 1));
        // One player is exactly in tune, one 0.21 to 0.42 percent flat and one 0.24 to 0.48
        // percent sharp.
        players.push_back({start, hertz * (1 + mistuning * dice.Between(0.6f, 1.2f))});
    }
    Filter mute(450 + 1.6f * hertz, 0.6f);
    return Synthesize(seconds + Release, [&](float time) {
        float sum = 0;
        for (Player& player : players) sum += player.phase.NextSaw(player.hertz);
        return mute.Low(sum / 2) * Swell(time, seconds + Release, Rise, Release + 0.4f);
    });
}

Signal Bass(float hertz, float seconds, int /*seed*/) {
    constexpr float Release = 0.7f;
    Phase phase;
    // The cutoff follows the pitch, just above the second harmonic, so low and high notes are
    // equally dull.
    Filter warmth(hertz * 2.2f);
    return Synthesize(seconds + Release, [&](float time) {
        return warmth.Low(phase.NextSaw(hertz)) * Swell(time, seconds + Release, 0.6f, Release + 0.3f);
    });
}

Signal Drum(float hertz, float /*seconds*/, int seed) {
    Signal note = Thump(hertz, 0.16f);
    // These ratios are close to those of a round drumhead, which are not whole multiples, so the
    // pitch stays vague.
    Add(note, Ring({{hertz * 1.59f, 0.11f, 0.3f}, {hertz * 2.14f, 0.08f, 0.2f}, {hertz * 2.65f, 0.06f, 0.12f}}));
    Add(note, Burst({.hertz = 420, .attack = 0.002f, .decay = 0.025f}, seed), 0, 0.7f);
    return note;
}

Signal Pipe(float hertz, float /*seconds*/, int /*seed*/) {
    // The upper ratios are those of a free bar, which sound like a bell. The pair 0.4 percent
    // apart beats, once a second at 250 Hz.
    return Ring({{hertz, 1.3f, 0.4f},
                 {hertz * 1.004f, 1.1f, 0.25f},
                 {hertz * 2.756f, 0.7f, 0.28f},
                 {hertz * 5.404f, 0.3f, 0.12f},
                 {hertz * 8.933f, 0.1f, 0.05f}});
}

}  // namespace mt::assets
