/*
 * Turns score notation into phrase events timed in beats. ParsePhrase picks the reader by JSON
 * type, ParseText for a line of tokens and ParseGrid for rows of steps, and refuses a result that
 * lasts no time. Both readers get their keys from ParseElement and ParseKey. Notation errors are
 * thrown as ContentError with a `where` text that grows on the way down, while ParsePitch and
 * DrumKey answer -1 instead, so that ParseKey can try the next reading.
 */
#include "audio/phrase_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace audio {
namespace {

constexpr int ACCENT = 16;
constexpr double STACCATO_GATE = 0.45;

[[noreturn]] void Fail(const std::string& message) { throw ContentError(message); }

}  // namespace

double ParseNumber(std::string_view text, const std::string& where) {
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "1.5x" is caught only by checking
    // that it reached the end. It also accepts "inf" and "nan", hence the finite test.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        Fail(where + ": '" + std::string(text) + "' is not a number");
    }
    return value;
}

double ParseLength(std::string_view text, const std::string& where) {
    const std::size_t slash = text.find('/');
    // Only the first slash divides; in "1/2/4" the rest, "2/4", then fails as a number.
    double value = slash == std::string_view::npos
                       ? ParseNumber(text, where)
                       : ParseNumber(text.substr(0, slash), where) / ParseNumber(text.substr(slash + 1), where);
    // Written as a negation so that NaN fails too: "0/0" gives NaN, and "1/0" gives infinity,
    // which the second test stops.
    if (!(value > 0.0) || !std::isfinite(value)) {
        Fail(where + ": length '" + std::string(text) + "' must be more than 0");
    }
    return value;
}

namespace {

int ParseKey(std::string_view text, const std::string& where) {
    // Pitches come first, yet drum names starting with a to g still get through: in "clap" the
    // part after the c is no octave number, so ParsePitch gives -1.
    int key = ParsePitch(text);
    if (key < 0) {
        key = DrumKey(text);
    }
    // Digits alone are let through, so a sign or a decimal point never reaches the cast to int.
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
    // The <= lets an empty last piece through to ParseKey, which reports it: after "c4+" `from` is
    // 3, equal to the size. After "c4" it is 3 against a size of 2, and the loop ends.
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
    // Kept outside the loop, so a length holds until the next ':' changes it: in "c4:1/2 d4 e4"
    // each note lasts half a beat. Velocity and gate start afresh with each token.
    double length = 1.0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '|') {
            const double bars = phrase.beats / beatsPerBar;
            // The tolerance absorbs rounding in summed lengths such as thirds. With 4 beats to the
            // bar, a line at beat 8 gives 2 and passes, one at 3.5 gives 0.875 and is reported.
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
        // A bar line ends a token even without a space before it.
        while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end])) == 0 && text[end] != '|') {
            ++end;
        }
        const std::string_view token = text.substr(at, end - at);
        at = end;
        const std::string here = where + ", token '" + std::string(token) + "'";

        PhraseEvent event;
        // Without marks this is npos: substr then takes the whole token and the loop below is
        // skipped.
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
                // Overwrites what came before, so the order of marks counts: "c4!90^" ends at 106,
                // "c4^!90" at 90.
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
        // Placed after the marks, so that a token's own ':' already sets its length.
        event.start = phrase.beats;
        event.length = length;
        phrase.beats += length;
        // A rest has moved the beat on above but leaves no event.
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
        // Points at the strike that '-' lengthens. A later push_back may move the events, but
        // `last` is set again straight after it, and each row starts with null.
        PhraseEvent* last = nullptr;
        int index = 0;
        for (char c : pattern.get<std::string>()) {
            if (c == ' ' || c == '|') {
                continue;
            }
            // Multiplied from the step count, not summed, so rounding does not build up; spaces
            // and bar lines are not counted.
            const double start = index * step;
            ++index;
            if (c == '.') {
                last = nullptr;
                continue;
            }
            // With 4 steps per beat, "x--." is a strike of 0.75 beats in a row of 1 beat. After a
            // rest there is nothing to lengthen, but the step still takes its time.
            if (c == '-') {
                if (last != nullptr) {
                    last->length += step;
                }
                continue;
            }
            PhraseEvent event;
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
    // The longest row sets the length unless "beats" gives another; events past a shorter length
    // are not removed.
    phrase.beats = grid.value("beats", phrase.beats);
    // Events were collected row by row; the stable sort puts them in time order and keeps the row
    // order among equal starts.
    std::stable_sort(phrase.events.begin(), phrase.events.end(),
                     [](const PhraseEvent& a, const PhraseEvent& b) { return a.start < b.start; });
    return phrase;
}

}  // namespace

Phrase ParsePhrase(const Json& value, const std::string& where, double beatsPerBar) {
    Phrase phrase;
    if (value.is_string()) {
        phrase = ParseText(value.get<std::string>(), where, beatsPerBar);
    } else if (value.is_object()) {
        phrase = ParseGrid(value, where);
    } else {
        Fail(where + ": a phrase is a text of notes or a grid object");
    }
    // Also catches an empty text, one of bar lines alone, and a grid whose "beats" is 0.
    if (!(phrase.beats > 0.0)) {
        Fail(where + ": the phrase lasts no time");
    }
    return phrase;
}

int ParsePitch(std::string_view text) {
    static constexpr int STEPS[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (text.empty() || text[0] < 'a' || text[0] > 'g') {
        return -1;
    }
    int key = STEPS[text[0] - 'a'];
    std::size_t at = 1;
    // The note letter is already taken, so each 'b' here is a flat: "bb3" is 11 - 1 + 48 = 58.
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
    // Octave -1 starts at key 0, so "c-1" is 0 and "g9" is 7 + 120 = 127, the highest key.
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

}  // namespace audio
