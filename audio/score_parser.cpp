#include "audio/score_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace audio {
namespace {

using engine::audio::NoteSequence;

constexpr double EPSILON = 1e-9;
constexpr int ACCENT = 16;
constexpr double STACCATO_GATE = 0.45;

// A strike inside a phrase, in beats from the phrase's start. Velocities are offsets from the
// part's own velocity unless `absolute` (so one phrase serves parts of different loudness).
struct Event {
    double start = 0.0;
    double length = 1.0;
    std::vector<int> keys;
    int velocity = 0;
    bool absolute = false;
    double gate = -1.0;  // below 0: the part's gate
};

struct Phrase {
    std::vector<Event> events;
    double beats = 0.0;
};

struct Part {
    std::string name;
    int channel = -1;
    int program = 0;
    float volume = 1.0f;
    float pan = 0.0f;
    int transpose = 0;
    int velocity = 90;
    double gate = 0.9;
    int humanize = 0;
    double swing = 0.0;
    bool drums = false;
};

[[noreturn]] void Fail(const std::string& message) { throw ContentError(message); }

double ParseNumber(std::string_view text, const std::string& where) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Fail(where + ": '" + std::string(text) + "' is not a number");
    }
    return value;
}

// "3", "0.75" or "3/4" beats; more than 0.
double ParseLength(std::string_view text, const std::string& where) {
    const std::size_t slash = text.find('/');
    double value = slash == std::string_view::npos
                       ? ParseNumber(text, where)
                       : ParseNumber(text.substr(0, slash), where) / ParseNumber(text.substr(slash + 1), where);
    if (!(value > 0.0) || !std::isfinite(value)) {
        Fail(where + ": length '" + std::string(text) + "' must be more than 0");
    }
    return value;
}

int ParseKey(std::string_view text, const std::string& where) {
    int key = ParsePitch(text);
    if (key < 0) {
        key = DrumKey(text);
    }
    if (key < 0 && !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        key = static_cast<int>(ParseNumber(text, where));
    }
    if (key < 0 || key > 127) {
        Fail(where + ": '" + std::string(text) + "' is not a pitch, drum or key 0..127");
    }
    return key;
}

// "c4+e4+g4" -> keys; "r" -> none.
std::vector<int> ParseElement(std::string_view text, const std::string& where) {
    std::vector<int> keys;
    if (text == "r") {
        return keys;
    }
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t plus = std::min(text.find('+', from), text.size());
        keys.push_back(ParseKey(text.substr(from, plus - from), where));
        from = plus + 1;
    }
    return keys;
}

// Bar lines must fall on whole bars from the phrase's start: a miscounted bar is reported
// instead of shifting everything after it.
Phrase ParseText(std::string_view text, const std::string& where, double beatsPerBar) {
    Phrase phrase;
    double length = 1.0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '|') {
            const double bars = phrase.beats / beatsPerBar;
            if (std::fabs(bars - std::round(bars)) > 1e-6) {
                Fail(where + ": a bar line falls at beat " + std::to_string(phrase.beats) +
                     ", not at the end of a bar");
            }
            ++at;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(text[at])) != 0) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end])) == 0 && text[end] != '|') {
            ++end;
        }
        const std::string_view token = text.substr(at, end - at);
        at = end;
        const std::string here = where + ", token '" + std::string(token) + "'";

        Event event;
        std::size_t cut = token.find_first_of(":!^'~");
        event.keys = ParseElement(token.substr(0, cut), here);
        while (cut < token.size()) {
            const char mark = token[cut];
            std::size_t next = token.find_first_of(":!^'~", cut + 1);
            next = next == std::string_view::npos ? token.size() : next;
            const std::string_view value = token.substr(cut + 1, next - cut - 1);
            if (mark == ':') {
                length = ParseLength(value, here);
            } else if (mark == '!') {
                event.velocity = static_cast<int>(ParseNumber(value, here));
                event.absolute = true;
            } else if (!value.empty()) {
                Fail(here + ": unexpected '" + std::string(value) + "'");
            } else if (mark == '^') {
                event.velocity += ACCENT;
            } else if (mark == '\'') {
                event.gate = STACCATO_GATE;
            } else {
                event.gate = 1.0;
            }
            cut = next;
        }
        event.start = phrase.beats;
        event.length = length;
        phrase.beats += length;
        if (!event.keys.empty()) {
            phrase.events.push_back(std::move(event));
        }
    }
    return phrase;
}

Phrase ParseGrid(const Json& grid, const std::string& where) {
    const double steps = grid.value("grid", 4.0);
    if (!(steps > 0.0) || !grid.contains("rows") || !grid["rows"].is_object()) {
        Fail(where + ": a grid needs \"grid\" (steps per beat) and \"rows\"");
    }
    const double step = 1.0 / steps;
    Phrase phrase;
    for (const auto& [row, pattern] : grid["rows"].items()) {
        const std::string here = where + ", row '" + row + "'";
        if (!pattern.is_string()) {
            Fail(here + ": a row is a text of steps");
        }
        const std::vector<int> keys = ParseElement(row, here);
        Event* last = nullptr;
        int index = 0;
        for (char c : pattern.get<std::string>()) {
            if (c == ' ' || c == '|') {
                continue;
            }
            const double start = index * step;
            ++index;
            if (c == '.') {
                last = nullptr;
                continue;
            }
            if (c == '-') {
                if (last != nullptr) {
                    last->length += step;
                }
                continue;
            }
            Event event;
            event.start = start;
            event.length = step;
            event.keys = keys;
            switch (c) {
            case 'x': event.velocity = 0; break;
            case 'X': event.velocity = 24; break;
            case 'o': event.velocity = -30; break;
            case 'g': event.velocity = -50; break;
            default: Fail(here + ": unknown step '" + std::string(1, c) + "'");
            }
            phrase.events.push_back(std::move(event));
            last = &phrase.events.back();
        }
        phrase.beats = std::max(phrase.beats, index * step);
    }
    phrase.beats = grid.value("beats", phrase.beats);
    std::stable_sort(phrase.events.begin(), phrase.events.end(),
                     [](const Event& a, const Event& b) { return a.start < b.start; });
    return phrase;
}

Phrase ParsePhrase(const Json& value, const std::string& where, double beatsPerBar) {
    Phrase phrase;
    if (value.is_string()) {
        phrase = ParseText(value.get<std::string>(), where, beatsPerBar);
    } else if (value.is_object()) {
        phrase = ParseGrid(value, where);
    } else {
        Fail(where + ": a phrase is a text of notes or a grid object");
    }
    if (!(phrase.beats > 0.0)) {
        Fail(where + ": the phrase lasts no time");
    }
    return phrase;
}

// A repeatable spread in [-range, range] for the n-th note of a part.
int Spread(std::uint64_t partIndex, std::uint64_t n, int range) {
    if (range <= 0) {
        return 0;
    }
    std::uint64_t z = partIndex * 0x9E3779B97F4A7C15ull + n * 0xBF58476D1CE4E5B9ull + 1;
    z = (z ^ (z >> 31)) * 0x94D049BB133111EBull;
    z ^= z >> 29;
    return static_cast<int>(z % static_cast<std::uint64_t>(2 * range + 1)) - range;
}

class Builder {
public:
    Builder(NoteSequence& sequence, std::vector<Part>& parts) : sequence_(sequence), parts_(parts) {}

    // Places `phrase` for part `index` from beat `at`; notes at or past `end` are left out and
    // the rest are cut at `end`.
    void Place(const Phrase& phrase, std::size_t index, double at, double end, int transpose, double dynamics) {
        const Part& part = parts_[index];
        for (const Event& event : phrase.events) {
            double start = at + event.start;
            if (start >= end - EPSILON) {
                continue;
            }
            const double length = std::min(event.length, end - start);
            const double gate = event.gate >= 0.0 ? event.gate : part.gate;
            const double beat = start - std::floor(start);
            if (part.swing != 0.0 && std::fabs(beat - 0.5) < 1e-6) {
                start += part.swing;
            }
            int velocity = event.absolute ? event.velocity : part.velocity + event.velocity;
            velocity = static_cast<int>(std::lround(velocity * dynamics)) + Spread(index, counter_++, part.humanize);
            velocity = std::clamp(velocity, 1, 127);
            for (int key : event.keys) {
                const int sounding = part.drums ? key : key + part.transpose + transpose;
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
    if (score.contains("phrases") && beatsPerBar > 0.0) {
        for (const auto& [name, value] : score["phrases"].items()) {
            phrases.emplace(name, ParsePhrase(value, "phrase '" + name + "'", beatsPerBar));
        }
    }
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
        const double end = at + bars * beatsPerBar;
        for (const auto& item : section.items()) {
            const std::string key = item.key();
            const Json& value = item.value();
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
            if (refs.empty()) {
                continue;
            }
            double position = at;
            for (std::size_t i = 0; position < end - EPSILON; ++i) {
                const Json& ref = refs[i % refs.size()];
                const std::string text = ref.is_string() ? ref.get<std::string>() : std::string();
                if (text.starts_with("rest:")) {
                    position += ParseLength(std::string_view(text).substr(5), where);
                    continue;
                }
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
            builder.Place(phrase, i, 0.0, 1e9, 0, 1.0);
            length = std::max(length, phrase.beats);
        }
    }
    return length;
}

}  // namespace

int ParsePitch(std::string_view text) {
    static constexpr int STEPS[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.empty() || text[0] < 'a' || text[0] > 'g') {
        return -1;
    }
    int key = STEPS[text[0] - 'a'];
    std::size_t at = 1;
    while (at < text.size() && (text[at] == '#' || text[at] == 'b')) {
        key += text[at] == '#' ? 1 : -1;
        ++at;
    }
    const std::string_view octaveText = text.substr(at);
    int octave = 0;
    const auto [end, error] = std::from_chars(octaveText.data(), octaveText.data() + octaveText.size(), octave);
    if (octaveText.empty() || error != std::errc() || end != octaveText.data() + octaveText.size()) {
        return -1;
    }
    key += (octave + 1) * 12;
    return key >= 0 && key <= 127 ? key : -1;
}

int DrumKey(std::string_view name) {
    static const std::map<std::string_view, int> KEYS = {
        {"sticks", 31},   {"click", 33},    {"kick2", 35},   {"kick", 36},      {"rim", 37},
        {"snare", 38},    {"clap", 39},     {"snare2", 40},  {"lftom", 41},     {"chh", 42},
        {"hftom", 43},    {"phh", 44},      {"ltom", 45},    {"ohh", 46},       {"mtom", 47},
        {"hmtom", 48},    {"crash", 49},    {"htom", 50},    {"ride", 51},      {"china", 52},
        {"bell", 53},     {"tamb", 54},     {"splash", 55},  {"cowbell", 56},   {"crash2", 57},
        {"vibraslap", 58}, {"ride2", 59},   {"hbongo", 60},  {"lbongo", 61},    {"mhconga", 62},
        {"hconga", 63},   {"lconga", 64},   {"htimbale", 65}, {"ltimbale", 66}, {"hagogo", 67},
        {"lagogo", 68},   {"cabasa", 69},   {"maracas", 70}, {"swhistle", 71},  {"lwhistle", 72},
        {"sguiro", 73},   {"lguiro", 74},   {"claves", 75},  {"wood", 76},      {"lwood", 77},
        {"mcuica", 78},   {"ocuica", 79},   {"mtri", 80},    {"otri", 81},      {"shaker", 82},
        {"jingle", 83},   {"belltree", 84}, {"castanets", 85},
    };
    const auto found = KEYS.find(name);
    return found != KEYS.end() ? found->second : -1;
}

NoteSequence ParseScore(const Json& score) {
    if (!score.is_object()) {
        Fail("a score is an object");
    }
    NoteSequence sequence;
    sequence.tempo = score.value("tempo", 120.0);
    if (!(sequence.tempo > 0.0) || sequence.tempo > 1000.0) {
        Fail("tempo must be above 0 and at most 1000 beats per minute");
    }
    std::vector<Part> parts = ParseParts(score, sequence, score.value("swing", 0.0));
    Builder builder(sequence, parts);
    const bool hasForm = score.contains("form");
    const double beats = hasForm ? PlayForm(score, parts, builder) : PlayParts(score, parts, builder);
    if (sequence.notes.empty()) {
        Fail("the score plays no note");
    }
    if (score.value("loop", false)) {
        sequence.loopLength = beats;
    }
    return sequence;
}

}  // namespace audio
