#include "engine/audio/demo_tune.h"

#include <array>

namespace engine::audio {
namespace {

constexpr int PIANO = 0, STRINGS = 1, BASS = 2;
constexpr int KICK = 36, SNARE = 38, CLOSED_HAT = 42, OPEN_HAT = 46, CRASH = 49;

struct Chord {
    int root;                  // MIDI key of the bass note
    std::array<int, 3> tones;  // pad voicing
};

// I - V - vi - IV in C major, round and round.
constexpr std::array<Chord, 4> PROGRESSION = {{
    {36, {60, 64, 67}},
    {43, {59, 62, 67}},
    {45, {60, 64, 69}},
    {41, {60, 65, 69}},
}};

// Melody figures in eighth notes, as steps into the chord's tones an octave up (-1 = rest).
constexpr std::array<std::array<int, 8>, 4> FIGURES = {{
    {0, 1, 2, 1, 0, -1, 2, 3},
    {2, 1, 0, -1, 1, 2, 3, 2},
    {0, 2, 1, 2, 3, -1, 2, 1},
    {3, 2, 1, 0, 1, -1, 0, -1},
}};

}  // namespace

NoteSequence DemoTune(int bars, bool loop) {
    NoteSequence tune;
    tune.tempo = 112.0;
    tune.channels = {
        {PIANO, 0, 0.9f, -0.2f},
        {STRINGS, 48, 0.55f, 0.3f},
        {BASS, 33, 0.9f, 0.0f},
        {NoteSequence::PERCUSSION_CHANNEL, 0, 0.8f, 0.0f},
    };
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = PROGRESSION[bar % PROGRESSION.size()];
        const double at = bar * 4.0;
        // Pad: the chord held for the bar.
        for (int tone : chord.tones) {
            tune.Add(STRINGS, at, 3.9, tone, 70);
        }
        // Bass: root on the beats, the fifth pushing into beat three.
        tune.Add(BASS, at, 0.9, chord.root, 100)
            .Add(BASS, at + 1.0, 0.9, chord.root, 85)
            .Add(BASS, at + 2.0, 0.45, chord.root + 7, 90)
            .Add(BASS, at + 2.5, 0.45, chord.root + 12, 80)
            .Add(BASS, at + 3.0, 0.9, chord.root, 85);
        // Melody: the figure changes every bar and every second pass of the progression.
        const auto& figure = FIGURES[(bar + bar / 4) % FIGURES.size()];
        for (int step = 0; step < 8; ++step) {
            if (figure[step] < 0) {
                continue;
            }
            const int octave = figure[step] == 3 ? 24 : 12;
            const int key = chord.tones[figure[step] % 3] + octave;
            tune.Add(PIANO, at + step * 0.5, 0.45, key, step % 2 == 0 ? 96 : 78);
        }
        // Drums: kick on one and three, snare on two and four, hats on the eighths.
        for (int step = 0; step < 8; ++step) {
            tune.Add(NoteSequence::PERCUSSION_CHANNEL, at + step * 0.5, 0.25,
                     step == 7 ? OPEN_HAT : CLOSED_HAT, step % 2 == 0 ? 70 : 50);
        }
        tune.Add(NoteSequence::PERCUSSION_CHANNEL, at, 0.25, KICK, 110)
            .Add(NoteSequence::PERCUSSION_CHANNEL, at + 1.0, 0.25, SNARE, 95)
            .Add(NoteSequence::PERCUSSION_CHANNEL, at + 2.0, 0.25, KICK, 105)
            .Add(NoteSequence::PERCUSSION_CHANNEL, at + 2.5, 0.25, KICK, 80)
            .Add(NoteSequence::PERCUSSION_CHANNEL, at + 3.0, 0.25, SNARE, 95);
        if (bar % 8 == 0 && !(loop && bar == 0)) {
            tune.Add(NoteSequence::PERCUSSION_CHANNEL, at, 1.0, CRASH, 90);
        }
    }
    if (loop) {
        tune.loopLength = bars * 4.0;
    } else if (bars > 0) {
        // A closing chord.
        const double end = bars * 4.0;
        tune.Add(STRINGS, end, 2.0, 60, 75).Add(STRINGS, end, 2.0, 64, 75).Add(STRINGS, end, 2.0, 67, 75);
        tune.Add(PIANO, end, 2.0, 72, 90).Add(BASS, end, 2.0, 36, 100);
        tune.Add(NoteSequence::PERCUSSION_CHANNEL, end, 1.0, CRASH, 100);
    }
    return tune;
}

}  // namespace engine::audio
