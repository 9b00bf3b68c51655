#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/content_error.h"

namespace audio {

// A strike inside a phrase, in beats from the phrase's start. Velocities are offsets from the
// part's own velocity unless `absolute` (so one phrase serves parts of different loudness).
struct PhraseEvent {
    double start = 0.0;
    double length = 1.0;
    std::vector<int> keys;
    int velocity = 0;
    bool absolute = false;
    double gate = -1.0;  // below 0: the part's gate
};

struct Phrase {
    std::vector<PhraseEvent> events;
    double beats = 0.0;
};

// A phrase of the score notation (see ParseScore): a text of tokens or a grid object.
// `beatsPerBar` places the bar lines a text is checked against. Throws ContentError.
Phrase ParsePhrase(const Json& value, const std::string& where, double beatsPerBar);
// A finite number written in full ("0.75"); throws ContentError naming `where`.
double ParseNumber(std::string_view text, const std::string& where);
// A length in beats, more than 0: "3", "0.75" or "3/4".
double ParseLength(std::string_view text, const std::string& where);
// MIDI key of a pitch name ("c4" = 60, "a4" = 69, "eb3" = 51); -1 when not a pitch.
int ParsePitch(std::string_view text);
// General MIDI percussion key of a drum name; -1 when unknown.
int DrumKey(std::string_view name);

}  // namespace audio
