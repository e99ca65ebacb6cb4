#include "sounds/clips.h"
#include "sounds/score.h"

namespace mt::assets {
namespace {

constexpr int BeatsPerBar = 4;
constexpr Room EmptyHall{.seconds = 4.2f, .size = 1, .brightness = 4200, .wetness = 0.42f};
constexpr Room Valley{.seconds = 6.5f, .size = 1.5f, .brightness = 3000, .wetness = 0.55f};

// clang-format off

/// A slow song in the manner of sevdah. The saz sings the first verse and the frula answers; both come to rest on D,
/// by way of the step from F sharp down to E flat, and that open ending leads back into G minor.
constexpr Line MenuLines[] = {
    {.instrument = Saz, .gain = 0.6f, .pan = -0.15f, .sustain = 0.1f, .notes =
        "D4:1 G4:1 A4:.5 Bb4:1.5 | A4:.5 G4:.5 F#4:.5 A4:.5 G4:2 | G4:1 C5:1.5 Bb4:.5 A4:.5 G4:.5 | "
        "A4:1.5 G4:.25 A4:.25 F#4:2 | G4:1 Bb4:1.5 A4:.25 Bb4:.25 G4:1 | G4:1.5 F#4:.5 Eb4:2 | "
        "Eb4:.5 F#4:.5 G4:1 F#4:.25 G4:.25 F#4:.5 Eb4:1 | D4:4"},
    {.instrument = Frula, .gain = 0.4f, .pan = 0.2f, .notes =
        "-:32 | -:1 D5:2 C5:.5 Bb4:.5 | C5:1.5 D5:.25 C5:.25 A4:1.5 -:.5 | Bb4:1 D5:1 F5:1.5 Eb5:.25 D5:.25 | "
        "Eb5:1.5 D5:.5 C5:1.5 -:.5 | Bb4:1 Eb5:1.5 D5:.5 C5:.5 Bb4:.5 | C5:1.5 Bb4:.25 A4:.25 G4:1.5 -:.5 | "
        "A4:.5 Bb4:.5 A4:.5 G4:.5 F#4:1 Eb4:1 | D4:3"},
    {.instrument = Saz, .gain = 0.25f, .pan = -0.4f, .sustain = 1.2f, .notes =
        "G2:2 D3:2 | G2:2 D3:2 | C3:2 G3:2 | D3:2 A3:2 | Eb3:2 Bb3:2 | C3:2 G3:2 | C3:2 G3:2 | D3:1 A3:1 F#3:1 D3:1 | "
        "G2:.5 D3:.5 G3:.5 Bb3:1 G3:.5 D3:1 | F2:.5 C3:.5 F3:.5 A3:1 F3:.5 C3:1 | "
        "Bb2:.5 F3:.5 Bb3:.5 D4:1 Bb3:.5 F3:1 | C3:.5 G3:.5 C4:.5 Eb4:1 C4:.5 G3:1 | "
        "Eb3:.5 G3:.5 Bb3:.5 Eb4:1 Bb3:.5 G3:1 | C3:.5 G3:.5 C4:.5 Eb4:1 C4:.5 G3:1 | C3:1 G3:1 A3:2 | D3:1 A3:1 F#3:2"},
    {.instrument = Strings, .gain = 0.085f, .notes =
        "G3+Bb3+D4:8 | G3+C4+Eb4:4 | F#3+A3+D4:4 | G3+Bb3+Eb4:4 | Eb3+G3+C4:8 | F#3+A3+D4:4 | "
        "G3+Bb3+D4+G4:4 | F3+A3+C4+F4:4 | F3+Bb3+D4+F4:4 | G3+C4+Eb4+G4:4 | G3+Bb3+Eb4+G4:4 | G3+C4+Eb4:4 | "
        "Eb3+A3+C4:4 | D3+F#3+A3:4"},
    {.instrument = Bass, .gain = 0.15f, .notes =
        "G1:8 | C2:4 | D2:4 | Eb2:4 | C2:8 | D2:4 | G1:4 | F2:4 | Bb1:4 | C2:4 | Eb2:4 | C2:8 | D2:4"},
    {.instrument = Drum, .gain = 0.24f, .notes =
        "G1:16 | G1:8 | G1:4 | G1:3.5 G1:.5 | G1:1.5 G1:2.5 | G1:3.5 G1:.5 | G1:1.5 G1:2.5 | G1:3.5 G1:.5 | "
        "G1:1.5 G1:2.5 | G1:3.5 G1:.5 | G1:4 | G1:4"},
    {.instrument = Pipe, .gain = 0.07f, .pan = 0.6f, .notes = "G4:30 D5:32 D4:2"},
};

/// Heard for hours, so it is mostly air: two bars to a chord in A minor, shadowed by B flat, with a piano that says a
/// few notes at a time. Near the end the frula remembers the menu's song.
constexpr Line ExplorationLines[] = {
    {.instrument = Piano, .gain = 0.42f, .pan = 0.1f, .sustain = 0.8f, .notes =
        "-:2 E5:1.5 C5:.5 B4:1 A4:3 | -:2 A4:1 C5:1 E5:4 | -:1 F5:1.5 E5:.5 D5:1 A4:4 | -:1 C5:1 B4:1.5 G4:.5 A4:4 | "
        "-:2 D5:1.5 F5:.5 E5:4 | -:1 D5:1 Bb4:1.5 A4:.5 G4:4 | -:2 F4:1 A4:1 D5:1.5 C5:.5 A4:2 | "
        "B4:1.5 A4:.5 G#4:1 F4:1 E4:4 | -:24 | -:2 F5:1 D5:1 Bb4:4"},
    {.instrument = Piano, .gain = 0.24f, .pan = -0.25f, .sustain = 1.5f, .notes =
        "A2:1 E3:4 C4:3 | F2:1 C3:4 A3:3 | D3:.5 A3:4.5 F3:3 | A2:.5 E3:4.5 C4:3 | Bb2:1 F3:4 D4:3 | "
        "G2:.5 D3:4.5 Bb3:3 | D3:1 A3:7 | E2:1 B2:4 G#3:3 | A2:1 E3:1 B3:1 C4:5 | F2:1 C3:1 G3:1 A3:5 | "
        "D3:1 A3:1 F3:2 E3:1 B3:3 | Bb2:1 F3:7"},
    {.instrument = Frula, .gain = 0.2f, .pan = -0.35f, .notes =
        "-:64 | -:1 E4:1 A4:1 B4:.5 C5:3.5 -:1 | -:1 A4:1 D5:1.5 C5:.25 B4:.25 A4:3 -:1 | "
        "F4:1 A4:2 G#4:.5 F4:.5 E4:3.5"},
    {.instrument = Strings, .gain = 0.075f, .notes =
        "E3+A3+C4:8 | F3+A3+E4:8 | F3+A3+D4:8 | E3+A3+C4:8 | F3+A3+D4:8 | G3+Bb3+D4:8 | F3+A3+D4:8 | E3+G#3+B3:8 | "
        "E3+A3+C4+E4:8 | F3+A3+C4+E4:8 | F3+A3+D4:4 E3+G#3+B3:4 | F3+Bb3+D4:8"},
    {.instrument = Bass, .gain = 0.11f, .notes =
        "A1:8 | F2:8 | D2:8 | A1:8 | Bb1:8 | G1:8 | D2:8 | E2:8 | A1:8 | F2:8 | D2:4 E2:4 | Bb1:8"},
    {.instrument = Drum, .gain = 0.13f, .notes = "A1:.4 A1:7.6", .times = 12},
    {.instrument = Pipe, .gain = 0.06f, .pan = 0.7f, .notes = "-:14.5 E4:24 A3:24 E5:25 B4:4"},
};

/// The menu song's first steps, turned upward and left open: it marks both a task given and a task done.
constexpr Line MissionLines[] = {
    {.instrument = Saz, .gain = 0.55f, .sustain = 2, .notes = "A3:.5 D4:.5 E4:.5 A4:3"},
    {.instrument = Piano, .gain = 0.4f, .notes = "-:1.5 A2+E3+E5:5"},
    {.instrument = Drum, .gain = 0.35f, .notes = "-:1.5 A1:1"},
};

// clang-format on

Recording PerformLoop(std::span<const Line> lines, int bars, float beatsPerMinute, const Room& room) {
    Recording music = Reverberate(Perform(lines, beatsPerMinute), room);
    for (Signal& channel : music) channel = WrapRound(channel, bars * BeatsPerBar * 60 / beatsPerMinute);
    return music;
}

}  // namespace

Recording MenuMusic() {
    return PerformLoop(MenuLines, 16, 54, EmptyHall);
}

Recording ExplorationMusic() {
    return PerformLoop(ExplorationLines, 24, 56, Valley);
}

Recording MissionMotif() {
    return Reverberate(Perform(MissionLines, 230),
                       {.seconds = 1.6f, .size = 0.7f, .brightness = 5000, .wetness = 0.4f});
}

}  // namespace mt::assets
