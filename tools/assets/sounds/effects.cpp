/*
 * Builds the short sounds of the world by laying bursts, rings, thumps and filtered noise over one
 * another. Layers are added into a signal at a start time and with a gain; most sounds then go
 * through a room, while the click and the swing stay dry. The four steps differ in their contact
 * sound and share Footstep, which plays it twice. Seeds are written out, so layers of the same
 * kind can differ from one another.
 */
#include "sounds/clips.h"

namespace mt::assets {
namespace {

constexpr Room Yard{.seconds = 0.45f, .size = 0.35f, .brightness = 4000, .wetness = 0.16f};
// For the alarm, which is heard from afar: it lasts nearly three times as long as the yard and is
// almost twice as wet.
constexpr Room Streets{.seconds = 1.3f, .size = 1.2f, .brightness = 2500, .wetness = 0.3f};

/// Many tiny snaps that thin out: grit under a sole, or dry stalks.
Signal Crunch(float hertz, float seconds, int snaps, int seed) {
    Hiss dice(seed);
    Signal crunch;
    for (int i = 0; i < snaps; ++i) {
        // Squaring crowds the snaps toward the start: a draw of 0.5 lands a quarter of the way
        // through.
        const float when = Square(dice.Between(0, 1));
        const float pitch = hertz * dice.Between(0.5f, 1.5f);
        // Later snaps are also weaker, down to a fifth of their drawn gain at the very end.
        const float gain = dice.Between(0.2f, 1) * (1 - 0.8f * when);
        // Adding `i` to the seed gives each snap noise of its own.
        Add(crunch, Burst({.hertz = pitch, .attack = 0.0003f, .decay = 0.0015f}, seed + i), when * seconds, gain);
    }
    return crunch;
}

/// A foot lands twice: the heel, and the sole just after it.
Recording Footstep(const Signal& contact) {
    constexpr float RollSeconds = 0.058f;
    Signal step = contact;
    Filter softer(2600);
    Signal sole = contact;
    // The filter carries its state from sample to sample, so they must pass in order. The sole
    // comes out duller than the heel.
    for (float& sample : sole) sample = softer.Low(sample);
    Add(step, sole, RollSeconds, 0.42f);
    return Reverberate({step}, Yard);
}

Signal Latch(int seed) {
    // Each triple is a frequency, a decay and a gain. Higher modes die sooner, as in struck metal.
    Signal latch = Ring({{1130, 0.02f, 0.3f}, {1870, 0.016f, 0.3f}, {3050, 0.011f, 0.2f}, {4700, 0.007f, 0.1f}});
    Add(latch, Burst({.hertz = 2400, .attack = 0.0004f, .decay = 0.006f}, seed));
    return latch;
}

/// A dry hinge sticks and slips many times a second, and the door's leaf rings with each slip.
Signal Creak(float seconds) {
    const Signal slip = Ring({{410, 0.008f, 0.5f}, {860, 0.007f, 0.6f}, {1390, 0.005f, 0.4f}, {2350, 0.003f, 0.2f}});
    Hiss dice(40);
    Signal creak;
    for (float time = 0; time < seconds;) {
        Add(creak, slip, time, Swell(time, seconds, 0.08f, 0.12f) * dice.Between(0.6f, 1));
        // The rate starts at 70 slips a second, peaks at 190 five eighths of the way through and
        // ends near 140. It stays above zero, so time moves on and the loop ends. The jitter of 6
        // percent keeps the slips from fusing into a steady tone.
        time += dice.Between(0.94f, 1.06f) / (70 + 120 * std::sin(0.8f * Pi * time / seconds));
    }
    return creak;
}

}  // namespace

Recording Click() {
    Signal click = Ring({{620, 0.012f, 0.5f}, {1480, 0.008f, 0.5f}, {2900, 0.004f, 0.25f}});
    Add(click, Burst({.hertz = 3500, .attack = 0.0003f, .decay = 0.002f}, 1), 0, 0.5f);
    // A second, weaker tick 32 ms after the first.
    Add(click, Ring({{1750, 0.005f, 0.2f}, {830, 0.008f, 0.15f}}), 0.032f);
    return {click};
}

Recording Pickup() {
    // The rustle of a pocket, then a rising fourth in the key of the music.
    const auto chime = [](float hertz) { return Ring({{hertz, 0.1f, 0.3f}, {hertz * 3.01f, 0.035f, 0.06f}}); };
    Signal pickup = Burst({.hertz = 1900, .attack = 0.03f, .decay = 0.03f}, 2);
    Add(pickup, Crunch(3500, 0.09f, 14, 3), 0, 0.3f);
    Add(pickup, chime(659.3f), 0.05f, 0.8f);
    // 880 / 659.3 is about 4/3, a fourth. It starts 85 ms after the lower note.
    Add(pickup, chime(880), 0.135f);
    return Reverberate({pickup}, Yard);
}

Recording Door() {
    // The moment the leaf meets the frame. The creak starts at 0.1 and lasts 0.33, ending at 0.43,
    // so a change here needs a change of its length too.
    constexpr float StopsAt = 0.42f;
    Signal door = Latch(4);
    Add(door, Latch(5), 0.06f, 0.55f);
    Add(door, Creak(0.33f), 0.1f, 0.22f);
    Add(door, Thump(72, 0.05f), StopsAt, 0.65f);
    Add(door, Ring({{148, 0.06f, 0.3f}, {233, 0.05f, 0.3f}, {377, 0.035f, 0.2f}, {590, 0.025f, 0.12f}}), StopsAt);
    Add(door, Burst({.hertz = 700, .attack = 0.001f, .decay = 0.02f}, 6), StopsAt);
    Add(door, Latch(7), StopsAt + 0.025f, 0.3f);
    return Reverberate({door}, Yard);
}

Recording Alarm() {
    // A motor siren with two rotors a minor third apart. Slowed down, it is the signal that hangs over the town.
    constexpr float Seconds = 1.9f;
    constexpr float MinorThird = 1.2f;
    Phase low;
    Phase high;
    Filter horn(1150, 1.1f);
    Filter air(3200);
    const Signal wail = Synthesize(Seconds, [&](float time) {
        // The rotors spin up quickly and slow down from 0.8 s on. The lower one starts at 270 Hz,
        // reaches about 659 Hz at 0.8 s and ends near 464 Hz.
        const float speed = (1 - std::exp(-time / 0.22f)) * (1 - 0.55f * SmoothStep((time - 0.8f) / 1.3f));
        const float hertz = 270 + 400 * speed;
        const float rotors = low.NextSaw(hertz) + 0.6f * high.NextSaw(hertz * MinorThird);
        return air.Low(horn.Band(rotors)) * Swell(time, Seconds, 0.07f, 0.9f);
    });
    return Reverberate({wail}, Streets);
}

Recording Swing() {
    constexpr float Seconds = 0.32f;
    Hiss hiss(8);
    Filter whoosh(400, 2.4f);
    Filter sleeve(3000);
    return {Synthesize(Seconds, [&](float time) {
        const float speed = Swell(time, Seconds, 0.12f, 0.2f);
        // Drawn once, so that both filters shape the same noise.
        const float air = hiss();
        // Speed sets both pitch and loudness: at half speed the band sits at 452 Hz and the gain
        // is a quarter.
        return (whoosh.Tune(240 + 850 * speed * speed).Band(air) + 0.07f * sleeve.Band(air)) * speed * speed;
    })};
}

Recording Hit() {
    constexpr float Drive = 1.5f;
    Signal hit = Thump(78, 0.055f);
    Add(hit, Burst({.hertz = 330, .attack = 0.001f, .decay = 0.04f}, 9), 0, 4);
    Add(hit, Burst({.hertz = 1700, .attack = 0.0005f, .decay = 0.014f}, 10), 0, 2.2f);
    Add(hit, Crunch(2400, 0.06f, 10, 11), 0.008f, 0.5f);
    // The layers add up well beyond 1, and tanh bends them back under it: 0.1 becomes 0.15, but 2
    // becomes 0.995. It comes before the room, so the echoes carry the same grit.
    for (float& sample : hit) sample = std::tanh(Drive * sample);
    return Reverberate({hit}, Yard);
}

Recording ConcreteStep() {
    Signal contact = Burst({.hertz = 1100, .attack = 0.001f, .decay = 0.011f}, 12);
    Add(contact, Burst({.hertz = 260, .attack = 0.002f, .decay = 0.018f}, 13), 0, 1.6f);
    Add(contact, Thump(95, 0.016f), 0, 0.25f);
    Add(contact, Crunch(4200, 0.08f, 22, 14), 0.004f, 0.13f);
    return Footstep(contact);
}

Recording MetalStep() {
    // Decays reach 0.08 s, longer than the 0.058 s to the sole, so the second landing sounds over
    // the first.
    Signal contact = Ring({{171, 0.07f, 0.2f},
                           {298, 0.08f, 0.16f},
                           {467, 0.06f, 0.15f},
                           {781, 0.07f, 0.11f},
                           {1243, 0.05f, 0.09f},
                           {1970, 0.04f, 0.06f},
                           {3110, 0.025f, 0.04f}});
    Add(contact, Burst({.hertz = 1800, .attack = 0.0005f, .decay = 0.009f}, 15), 0, 0.8f);
    Add(contact, Thump(85, 0.02f), 0, 0.25f);
    return Footstep(contact);
}

Recording GrassStep() {
    Signal contact = Burst({.hertz = 2600, .attack = 0.03f, .decay = 0.04f, .resonance = 0.6f}, 16);
    Add(contact, Burst({.hertz = 190, .attack = 0.008f, .decay = 0.03f}, 17), 0, 3);
    // The rustle spans 0.17 s, about three times the roll of the foot, so heel and sole blur into
    // one.
    Add(contact, Crunch(3600, 0.17f, 50, 18), 0.005f, 0.4f);
    return Footstep(contact);
}

Recording WoodStep() {
    Signal contact = Ring({{118, 0.04f, 0.35f}, {204, 0.032f, 0.35f}, {347, 0.022f, 0.26f}, {612, 0.013f, 0.17f}});
    Add(contact, Burst({.hertz = 1300, .attack = 0.0007f, .decay = 0.007f}, 19), 0, 0.7f);
    return Footstep(contact);
}

}  // namespace mt::assets
