/*
 * Turns a JSON score into a NoteSequence whose notes are timed in beats. ParseScore reads the
 * tempo, ParseParts settles the parts and their channels, and then either PlayForm lays phrases
 * out section by section or PlayParts plays the parts' own notes. Both hand their phrases to one
 * Builder, which works out timing, velocity and key and appends the notes. Parts are known by
 * their index in one vector, so its order must stay fixed once ParseParts has returned. A fault
 * found here ends the parse with a ContentError instead of a partial sequence.
 */
#include "audio/score_parser.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace audio {
namespace {

using engine::audio::NoteSequence;

// Tolerance in beats for sums of fractions: a position of 7.9999999999 counts as having reached a
// section end at 8, so no sliver of a note is started there.
constexpr double EPSILON = 1e-9;

[[noreturn]] void Fail(const std::string& message) { throw ContentError(message); }

// One entry of "parts"; the defaults repeat those ParseParts falls back on.
struct Part {
    std::string name;
    // -1 means not chosen yet; ParseParts replaces it with a free channel.
    int channel = -1;
    int program = 0;
    float volume = 1.0f;
    float pan = 0.0f;
    int transpose = 0;
    int velocity = 90;
    double gate = 0.9;
    int humanize = 0;
    // In beats; a part without its own value takes the score's.
    double swing = 0.0;
    bool drums = false;
};

// A repeatable spread in [-range, range] for the n-th note of a part.
int Spread(std::uint64_t partIndex, std::uint64_t n, int range) {
    if (range <= 0) {
        return 0;
    }
    // Unsigned arithmetic wraps by definition, so the same part and note number give the same
    // spread on each run. The + 1 matters for part 0, note 0: an input of 0 would stay 0 through
    // the mixing and always yield -range.
    std::uint64_t z = partIndex * 0x9E3779B97F4A7C15ull + n * 0xBF58476D1CE4E5B9ull + 1;
    z = (z ^ (z >> 31)) * 0x94D049BB133111EBull;
    z ^= z >> 29;
    // With range 6 the remainder modulo 13 is 0..12, which shifts to -6..6.
    return static_cast<int>(z % static_cast<std::uint64_t>(2 * range + 1)) - range;
}

// Appends notes to a sequence it does not own; the sequence and the parts must outlive it. The
// note counter runs on across parts and calls, so adding an event early in a score changes the
// velocity spread of humanized notes placed after it.
class Builder {
public:
    Builder(NoteSequence& sequence, std::vector<Part>& parts) : sequence_(sequence), parts_(parts) {}

    // Places `phrase` for part `index` from beat `at`; notes at or past `end` are left out and
    // the rest are cut at `end`.
    void Place(const Phrase& phrase, std::size_t index, double at, double end, int transpose, double dynamics) {
        const Part& part = parts_[index];
        for (const PhraseEvent& event : phrase.events) {
            double start = at + event.start;
            // Skips rather than stops, so the events need not be sorted by start.
            if (start >= end - EPSILON) {
                continue;
            }
            // A note of 2 beats starting at 7 in a section ending at 8 is cut to 1.
            const double length = std::min(event.length, end - start);
            // A negative gate on the event means it has none of its own.
            const double gate = event.gate >= 0.0 ? event.gate : part.gate;
            // The place within the beat is taken from the position in the whole piece, not in the
            // phrase. With swing 0.1 a note at 3.5 moves to 3.6, while one at 3.25 stays.
            const double beat = start - std::floor(start);
            if (part.swing != 0.0 && std::fabs(beat - 0.5) < 1e-6) {
                start += part.swing;
            }
            // A relative event velocity is an offset: -20 on a part at 90 gives 70.
            int velocity = event.absolute ? event.velocity : part.velocity + event.velocity;
            // Dynamics scale before the spread is added, so a quiet section keeps the full spread:
            // 90 at 0.7 is 63, then plus or minus 6. The counter advances once per event, so the
            // keys of a chord share one velocity.
            velocity = static_cast<int>(std::lround(velocity * dynamics)) + Spread(index, counter_++, part.humanize);
            // The floor is 1 because MIDI reads a note-on with velocity 0 as a note-off.
            velocity = std::clamp(velocity, 1, 127);
            for (int key : event.keys) {
                // On a drum part the key selects the instrument, so transposing would swap one
                // drum for another.
                const int sounding = part.drums ? key : key + part.transpose + transpose;
                // A key moved out of the MIDI range is dropped; the rest of its chord still
                // sounds.
                if (sounding >= 0 && sounding <= 127) {
                    sequence_.Add(part.channel, start, std::max(length * gate, 0.01), sounding, velocity);
                }
            }
        }
    }

private:
    NoteSequence& sequence_;
    std::vector<Part>& parts_;
    std::uint64_t counter_ = 0;
};

// Works in two passes: the first reads the parts and collects the channels they ask for, the
// second hands out free ones. An automatic part therefore cannot take a channel that a later part
// requests.
std::vector<Part> ParseParts(const Json& score, NoteSequence& sequence, double swing) {
    if (!score.contains("parts") || !score["parts"].is_object() || score["parts"].empty()) {
        Fail("a score needs \"parts\"");
    }
    std::vector<Part> parts;
    std::set<int> taken;
    for (const auto& [name, value] : score["parts"].items()) {
        const std::string where = "part '" + name + "'";
        if (!value.is_object()) {
            Fail(where + ": a part is an object");
        }
        Part part;
        part.name = name;
        part.drums = value.value("drums", false);
        part.program = value.value("program", 0);
        part.volume = value.value("volume", 1.0f);
        part.pan = value.value("pan", 0.0f);
        part.transpose = value.value("transpose", 0);
        part.velocity = value.value("velocity", 90);
        part.gate = value.value("gate", 0.9);
        part.humanize = value.value("humanize", 0);
        part.swing = value.value("swing", swing);
        // Drum parts ignore "channel" and share the percussion one.
        part.channel = part.drums ? NoteSequence::PERCUSSION_CHANNEL : value.value("channel", -1);
        if (part.program < 0 || part.program > 127 || part.channel < -1 || part.channel > 15 ||
            part.velocity < 1 || part.velocity > 127 || !(part.gate > 0.0)) {
            Fail(where + ": program, channel, velocity or gate out of range");
        }
        if (part.channel >= 0 && !part.drums) {
            taken.insert(part.channel);
        }
        parts.push_back(part);
    }
    // Not reset between parts, since the channels below it are already taken or reserved. If one
    // part asks for channel 0, the search passes over 0 and goes on from 1.
    int next = 0;
    for (Part& part : parts) {
        while (part.channel < 0) {
            if (next > 15) {
                Fail("more parts than channels");
            }
            if (next != NoteSequence::PERCUSSION_CHANNEL && !taken.contains(next)) {
                part.channel = next;
                taken.insert(next);
            }
            ++next;
        }
        // Channel settings are written once per channel. Parts sharing one must agree on the
        // program, and the first part's volume and pan apply to both.
        const auto same = std::find_if(sequence.channels.begin(), sequence.channels.end(),
                                       [&](const auto& setup) { return setup.channel == part.channel; });
        if (same == sequence.channels.end()) {
            sequence.channels.push_back({part.channel, part.program, part.volume, part.pan});
        } else if (same->program != part.program) {
            Fail("part '" + part.name + "' shares its channel with a different program");
        }
    }
    return parts;
}

// Plays the form; returns its length in beats.
double PlayForm(const Json& score, std::vector<Part>& parts, Builder& builder) {
    const double beatsPerBar = score.value("beatsPerBar", 4.0);
    std::map<std::string, Phrase> phrases;
    // All phrases are parsed up front, so a bad one fails the score even if no section uses it.
    if (score.contains("phrases") && beatsPerBar > 0.0) {
        for (const auto& [name, value] : score["phrases"].items()) {
            phrases.emplace(name, ParsePhrase(value, "phrase '" + name + "'", beatsPerBar));
        }
    }
    // Reading "form" without a check relies on ParseScore calling this only when the key exists.
    if (!(beatsPerBar > 0.0) || !score.contains("sections") || !score["sections"].is_object() ||
        !score["form"].is_array() || score["form"].empty()) {
        Fail("a score with a form needs \"sections\", a non-empty \"form\" and beats per bar above 0");
    }
    const Json& sections = score["sections"];
    double at = 0.0;
    for (const Json& entry : score["form"]) {
        const std::string name = entry.is_string() ? entry.get<std::string>() : std::string();
        if (!sections.contains(name)) {
            Fail("the form names no section '" + name + "'");
        }
        const Json& section = sections[name];
        const std::string where = "section '" + name + "'";
        const double bars = section.value("bars", 0.0);
        if (!(bars > 0.0)) {
            Fail(where + ": \"bars\" must be more than 0");
        }
        // Two bars of 4 beats starting at 32 end at 40.
        const double end = at + bars * beatsPerBar;
        for (const auto& item : section.items()) {
            const std::string key = item.key();
            const Json& value = item.value();
            // The remaining keys are taken as part names, so a part with either of these names
            // could not be played in a section.
            if (key == "bars" || key == "dynamics") {
                continue;
            }
            const auto part = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.name == key; });
            if (part == parts.end()) {
                Fail(where + ": no part '" + key + "'");
            }
            const auto index = static_cast<std::size_t>(part - parts.begin());
            double dynamics = 1.0;
            if (section.contains("dynamics") && section["dynamics"].contains(key)) {
                dynamics = section["dynamics"][key].get<double>();
            }
            const Json refs = value.is_array() ? value : Json::array({value});
            // An empty list leaves the part silent, and would make the modulo below divide by
            // zero.
            if (refs.empty()) {
                continue;
            }
            // Each part starts at the section's beginning and cycles through its list. A 3-beat
            // phrase in an 8-beat section is placed at 0, 3 and 6, and the last pass is cut after
            // 2 beats.
            double position = at;
            for (std::size_t i = 0; position < end - EPSILON; ++i) {
                const Json& ref = refs[i % refs.size()];
                const std::string text = ref.is_string() ? ref.get<std::string>() : std::string();
                if (text.starts_with("rest:")) {
                    position += ParseLength(std::string_view(text).substr(5), where);
                    continue;
                }
                // The first sign ends the phrase name: "a-12" is phrase "a" moved by -12. A phrase
                // name containing + or - could therefore not be found.
                const std::size_t sign = text.find_first_of("+-");
                const std::string phraseName = text.substr(0, sign);
                const int transpose = sign == std::string::npos
                                          ? 0
                                          : static_cast<int>(ParseNumber(std::string_view(text).substr(sign + 1), where)) *
                                                (text[sign] == '-' ? -1 : 1);
                const auto phrase = phrases.find(phraseName);
                if (phrase == phrases.end()) {
                    Fail(where + ": no phrase '" + text + "'");
                }
                builder.Place(phrase->second, index, position, end, transpose, dynamics);
                position += phrase->second.beats;
            }
        }
        // The next section starts on the bar count, whatever the phrases added up to, which keeps
        // the parts aligned.
        at = end;
    }
    return at;
}

// Each part's own "notes", once from the start; returns the longest part's length.
double PlayParts(const Json& score, std::vector<Part>& parts, Builder& builder) {
    double length = 0.0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Json& value = score["parts"][parts[i].name];
        if (value.contains("notes")) {
            const Phrase phrase =
                ParsePhrase(value["notes"], "part '" + parts[i].name + "'", score.value("beatsPerBar", 4.0));
            // The far end of 1e9 beats means that nothing is cut.
            builder.Place(phrase, i, 0.0, 1e9, 0, 1.0);
            length = std::max(length, phrase.beats);
        }
    }
    return length;
}

}  // namespace

NoteSequence ParseScore(const Json& score) {
    if (!score.is_object()) {
        Fail("a score is an object");
    }
    NoteSequence sequence;
    sequence.tempo = score.value("tempo", 120.0);
    if (!(sequence.tempo > 0.0) || sequence.tempo > 1000.0) {
        Fail("tempo must be above 0 and at most 1000 beats per minute");
    }
    // Must come before any note is placed: the Builder reads channels and velocities from these
    // parts.
    std::vector<Part> parts = ParseParts(score, sequence, score.value("swing", 0.0));
    Builder builder(sequence, parts);
    const bool hasForm = score.contains("form");
    const double beats = hasForm ? PlayForm(score, parts, builder) : PlayParts(score, parts, builder);
    // Catches scores made up of rests or of keys that were all dropped.
    if (sequence.notes.empty()) {
        Fail("the score plays no note");
    }
    if (score.value("loop", false)) {
        // With a form this is the sum of its sections, not the end of the last note: 8 and 4 bars
        // of 4 beats loop after 48 beats.
        sequence.loopLength = beats;
    }
    return sequence;
}

}  // namespace audio
