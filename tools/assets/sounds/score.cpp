/*
 * Turns lines of text notation into a stereo mix. A line is read into notes timed in beats, and
 * its instrument plays them one by one into two channels. One set of dice, started from a fixed
 * seed, serves all the lines in order, so the same score gives the same recording, while a note
 * added early changes the timing and touch of those after it.
 */
#include "sounds/score.h"

#include <sstream>
#include <stdexcept>
#include <string>

namespace mt::assets {
namespace {

constexpr float MostLateness = 0.018f;
constexpr float SoftestTouch = 0.8f;
constexpr float ChordSpread = 0.55f;

struct Note {
    float hertz;
    float beat;
    float beats;
    float pan;  ///< From the line's own.
};

float Hertz(const std::string& pitch) {
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    constexpr int A4 = 4 * 12 + 9;
    // The index in Octave is the number of semitones above C, with dots for the black keys. "F#4"
    // gives 5 + 1 + 48 = 54, three below A4, so about 370 Hz. The octave is the last character
    // alone, hence a single digit.
    const size_t letter = Octave.find(pitch.at(0));
    if (letter == Octave.npos) throw std::invalid_argument("no such pitch: " + pitch);
    const int accidental = pitch.at(1) == '#' ? 1 : pitch[1] == 'b' ? -1 : 0;
    const int semitones = (pitch.back() - '0') * 12 + static_cast<int>(letter) + accidental;
    return 440 * std::exp2((semitones - A4) / 12.0f);
}

void ReadChord(const std::string& chord, float beat, float beats, std::vector<Note>& notes) {
    std::istringstream pitches(chord);
    // The notes of a chord take +0.55 and -0.55 by turns, while a single note stays at the line's
    // own pan.
    float pan = chord.find('+') == chord.npos ? 0 : ChordSpread;
    for (std::string pitch; std::getline(pitches, pitch, '+'); pan = -pan) {
        notes.push_back({Hertz(pitch), beat, beats, pan});
    }
}

std::vector<Note> Read(const Line& line) {
    std::vector<Note> notes;
    float beat = 0;
    for (int time = 0; time < line.times; ++time) {
        std::istringstream words{std::string(line.notes)};
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            const size_t colon = word.find(':');
            const float beats = std::stof(word.substr(colon + 1));
            if (word[0] != '-') ReadChord(word.substr(0, colon), beat, beats, notes);
            // Rests move the beat on too, and a chord moves it once. The beat runs on through the
            // repeats, so each follows the one before.
            beat += beats;
        }
    }
    return notes;
}

}  // namespace

Recording Perform(std::span<const Line> lines, float beatsPerMinute) {
    const float beatSeconds = 60 / beatsPerMinute;
    Recording mix(2);
    Hiss dice(1);
    int seed = 0;
    for (const Line& line : lines) {
        for (const Note& note : Read(line)) {
            const Signal sound = line.instrument(note.hertz, (note.beats + line.sustain) * beatSeconds, ++seed);
            const float at = note.beat * beatSeconds + dice.Between(0, MostLateness);
            const float gain = line.gain * dice.Between(SoftestTouch, 1);
            // The angle runs from 0 to a quarter turn, so the squares of the two gains add up to
            // one and a note is equally strong wherever it sits.
            const float angle = (Clamp(line.pan + note.pan, -1, 1) + 1) * Pi / 4;
            Add(mix[0], sound, at, gain * std::cos(angle));
            Add(mix[1], sound, at, gain * std::sin(angle));
        }
    }
    return mix;
}

}  // namespace mt::assets
