/*
 * Makes wind, rain and thunder out of filtered noise. Wind and rain build each ear from its own
 * seed, so the two sides are unrelated noise, and fold the result into a loop of exact length.
 * Thunder instead spreads overlapping claps over a few seconds and sends them through a large,
 * dark room. The seeds are fixed and noise is drawn in a set order, so one more draw changes what
 * follows.
 */
#include "sounds/clips.h"

namespace mt::assets {
namespace {

constexpr float WindSeconds = 31;
constexpr float RainSeconds = 13;
constexpr float OverlapSeconds = 1;

/// A loop of unpitched sound: its end overlaps its beginning at equal power, so the join cannot be heard.
template <class Sample>
Signal NoiseLoop(float seconds, Sample sample) {
    const auto faded = [&](float time) {
        // The squares of the two overlapping gains add up to 1. A quarter second into the overlap
        // the beginning has 0.5 and the end about 0.87, and 0.25 + 0.75 = 1. This holds the level
        // for noise, whose two stretches are unrelated.
        const float fromEnd = std::min(time, seconds + OverlapSeconds - time);
        return sample(time) * std::sqrt(Clamp01(fromEnd / OverlapSeconds));
    };
    return WrapRound(Synthesize(seconds + OverlapSeconds, faded), seconds);
}

/// 0..1, and the same again after one loop.
float Gust(float time) {
    const float angle = 2 * Pi * time / WindSeconds;
    // Each sine makes a whole number of turns in a loop, which is what lets it repeat. The four
    // weights add up to 0.5, which keeps the sum within 0..1.
    return 0.5f + 0.22f * std::sin(2 * angle) + 0.15f * std::sin(5 * angle + 1) + 0.09f * std::sin(11 * angle + 4) +
           0.04f * std::sin(29 * angle);
}

/// Gusts reach one ear `lag` seconds after the other.
Signal WindAtEar(float lag, int seed) {
    Hiss hiss(seed);
    Filter rumble(95, 0.8f);
    Filter rush(400, 1.1f);
    Filter lowHowl(400, 22);
    Filter highHowl(700, 28);
    Filter soften(1800);
    return NoiseLoop(WindSeconds, [&](float time) {
        // The time is negative at the start for the later ear, which is fine because the gusts
        // repeat: it hears the end of the loop's last gust.
        const float gust = Gust(time - lag);
        const float air = hiss();
        // The narrow bands slide with the gust, the lower from 290 to 550 Hz and the higher from
        // 470 to 920. The gust is squared below, so the howl all but vanishes in a lull.
        const float wires = lowHowl.Tune(290 + 260 * gust).Band(air) + 0.5f * highHowl.Tune(470 + 450 * gust).Band(air);
        return soften.Low(rumble.Band(air) * (0.7f + gust) + rush.Tune(190 + 520 * gust).Band(air) * (0.15f + gust) +
                          2.4f * wires * gust * gust);
    });
}

/// Near drops: most tick on concrete, some ring in a puddle, a few strike sheet metal.
Signal Drop(Hiss& dice, int seed) {
    const float kind = dice.Between(0, 1);
    const float size = dice.Between(0.6f, 1.6f);
    // Nine drops in ten end here, 1.5 in a hundred on metal, and the rest fall through to the
    // bubble. A size of 1.6 lowers the tick from 3400 to 2125 Hz.
    if (kind < 0.9f) return Burst({.hertz = 3400 / size, .attack = 0.0003f, .decay = 0.002f * size}, seed);
    if (kind > 0.985f) return Ring({{640 * size, 0.03f, 0.13f}, {1490 * size, 0.02f, 0.1f}});
    Phase bubble;
    return Synthesize(0.05f, [&](float time) {
        // The pitch rises as the bubble rings: at size 1 from 1700 Hz towards 3060 at the end.
        return 0.2f * std::sin(bubble.NextRadians(1700 / size * (1 + 16 * time))) * Strike(time, 0.001f, 0.007f);
    });
}

Signal RainAtEar(int seed) {
    constexpr int DropsPerSecond = 170;
    Hiss hiss(seed);
    Filter patter(2300, 0.45f);
    Filter roofs(420, 0.6f);
    Filter soften(7000);
    Signal rain = NoiseLoop(RainSeconds, [&](float) {
        const float water = hiss();
        return soften.Low(0.13f * patter.Band(water) + 0.12f * roofs.Band(water));
    });
    // 13 s at 170 drops a second make 2210 drops for each ear.
    for (int i = 0; i < RainSeconds * DropsPerSecond; ++i) {
        const float at = hiss.Between(0, RainSeconds);
        const float nearness = hiss.Between(0.3f, 1);
        // The cube makes loud drops rare: a nearness of 0.3 leaves only 0.027.
        Add(rain, Drop(hiss, seed + i), at, 0.8f * nearness * nearness * nearness);
    }
    // Drops near the end ring past the loop, so the rain is folded a second time to carry them to
    // the start.
    return WrapRound(rain, RainSeconds);
}

/// One stretch of the bolt. The farther it is, the less the air leaves of its crack.
Signal Clap(float distance, int seed) {
    Hiss hiss(seed);
    Filter air(1000);
    Filter flutter(24);
    const float decay = 0.22f + 0.5f * distance;
    return Synthesize(6 * decay, [&](float time) {
        // The cutoff drops with distance and with time. The nearest clap starts at 2110 Hz, the
        // farthest, at 0.87, at about 136.
        const float brightness = 110 + 2000 * std::exp(-5 * distance - time / 0.16f);
        const float tearing = 1 + 22 * flutter.Low(hiss());
        return air.Tune(brightness).Low(hiss()) * tearing * Strike(time, 0.012f + 0.2f * distance, decay);
    });
}

}  // namespace

Recording Wind() {
    return {WindAtEar(0, 1), WindAtEar(0.45f, 2)};
}

Recording Rain() {
    // Each drop uses the seed plus its index, so the seeds must lie further apart than the number
    // of drops or the ears would share some.
    return {RainAtEar(10000), RainAtEar(20000)};
}

Recording Thunder() {
    constexpr int Claps = 15;
    constexpr float RollSeconds = 3.8f;
    Hiss dice(3);
    Recording roll(2);
    for (int i = 0; i < Claps; ++i) {
        // Squaring crowds the claps together at the start: the fourth comes after 0.15 s, the last
        // after 3.3 s.
        const float distance = Square(static_cast<float>(i) / Claps);
        const Signal clap = Clap(distance, 30 + i);
        const float gain = dice.Between(0.5f, 1) * (1 - 0.45f * distance);
        const float right = dice.Between(0.25f, 0.75f);
        Add(roll[0], clap, distance * RollSeconds, gain * (1 - right));
        Add(roll[1], clap, distance * RollSeconds, gain * right);
    }
    return Reverberate(roll, {.seconds = 3, .size = 3, .brightness = 900, .wetness = 0.7f});
}

}  // namespace mt::assets
