/*
 * Checks the parser that turns JSON scores into a NoteSequence. Pitch and drum names are tried
 * alone first, then the two ways of writing notes, token strings and step grids, and last whole
 * songs built from phrases, sections and a form. OnePart and Song wrap the piece under test in a
 * complete score, so a test states just what it is about. Note starts and the loop length are in
 * beats: the songs at tempo 120 still place their eighth one-beat note at 7.0. Scores with a
 * mistake in them must end in a ContentError.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/score_parser.h"

namespace audio::test {
namespace {

using engine::audio::Note;
using engine::audio::NoteSequence;

// A key of -1 means the text must be refused as a pitch.
struct PitchCase {
    const char* text;
    int key;
};

TEST(ScoreNotation, PitchNames) {
    // The key is 12 * (octave + 1) plus the semitone within the octave, with each sharp adding one
    // and each flat taking one off: "eb3" is 48 + 4 - 1 = 51 and "f##2" is 36 + 5 + 2 = 43. "c-1"
    // and "g9" are the two ends, 0 and 127, so "g#9" at 128 is refused. So are a missing octave,
    // trailing text and a capital letter.
    const PitchCase cases[] = {{"c4", 60},  {"a4", 69},  {"c#4", 61}, {"eb3", 51}, {"bb5", 82}, {"b3", 59},
                               {"f##2", 43}, {"c-1", 0}, {"g9", 127}, {"g#9", -1}, {"h4", -1}, {"c", -1},
                               {"c4x", -1}, {"", -1},     {"C4", -1}};
    for (const PitchCase& c : cases) {
        EXPECT_EQ(ParsePitch(c.text), c.key) << c.text;
    }
    EXPECT_EQ(DrumKey("kick"), 36);
    EXPECT_EQ(DrumKey("snare"), 38);
    EXPECT_EQ(DrumKey("chh"), 42);
    EXPECT_EQ(DrumKey("ride"), 51);
    // An unknown drum name gives -1, the same answer ParsePitch gives for a bad pitch.
    EXPECT_EQ(DrumKey("bongo"), -1);
}

// One part playing `notes` once: the short form the effects use.
NoteSequence OnePart(const Json& notes, Json part = Json::object(), double tempo = 60.0) {
    // The part is a copy, so a caller can pass the same Json to several calls, as the humanize
    // test does.
    part["notes"] = notes;
    return ParseScore(Json{{"tempo", tempo}, {"parts", Json{{"p", part}}}});
}

// Collects the starts in the order of the sequence's notes, so comparing the result checks the
// order as well as the times.
std::vector<double> Starts(const NoteSequence& sequence) {
    std::vector<double> starts;
    for (const Note& note : sequence.notes) {
        starts.push_back(note.start);
    }
    return starts;
}

TEST(ScoreNotation, TokensCarryLengthsAndMarks) {
    // The clock runs 0, 0.5, 1, a rest from 2 to 3, the chord at 3, then 4, 5, 6, another rest
    // from 7 to 8, and c5 at 8. The chord gives two notes with one start, which makes nine notes.
    // The bar line stands at beat 8, the end of two whole bars of four; one after three beats is
    // an error, as MiscountedBar shows.
    const NoteSequence s = OnePart("c4:1/2 e4 g4:1 r c4+e4!100 g4^ a4' b4~ r | c5:3/4",
                                   Json{{"program", 5}, {"velocity", 80}, {"gate", 0.5}});
    // Stops the test on a wrong count, since the lines below index up to note 8.
    ASSERT_EQ(s.notes.size(), 9u);
    EXPECT_EQ(Starts(s), (std::vector<double>{0.0, 0.5, 1.0, 3.0, 3.0, 4.0, 5.0, 6.0, 8.0}));
    EXPECT_DOUBLE_EQ(s.notes[0].duration, 0.25) << "half a beat held for the part's gate";
    EXPECT_DOUBLE_EQ(s.notes[1].duration, 0.25) << "the length carries over";
    EXPECT_EQ(s.notes[3].key, 60);
    EXPECT_EQ(s.notes[4].key, 64);
    EXPECT_EQ(s.notes[3].velocity, 100) << "! sets the velocity";
    EXPECT_EQ(s.notes[5].velocity, 96) << "^ accents";
    EXPECT_EQ(s.notes[0].velocity, 80);
    EXPECT_DOUBLE_EQ(s.notes[6].duration, 0.45) << "' is staccato";
    EXPECT_DOUBLE_EQ(s.notes[7].duration, 1.0) << "~ holds the full length";
    // The new length 3/4 times the part's gate of 0.5 is 0.375.
    EXPECT_DOUBLE_EQ(s.notes[8].duration, 0.375);
    ASSERT_EQ(s.channels.size(), 1u);
    EXPECT_EQ(s.channels[0].channel, 0);
    EXPECT_EQ(s.channels[0].program, 5);
    EXPECT_EQ(s.loopLength, 0.0) << "no loop asked for: a one-shot";
}

TEST(ScoreNotation, GridStepsVelocitiesAndHolds) {
    // Grid 4 means four steps to a beat, so a step is 0.25. The characters at steps 0, 2, 4 and 6
    // start notes at 0, 0.5, 1.0 and 1.5, while '.' starts none.
    const NoteSequence s =
        OnePart(Json{{"grid", 4}, {"rows", Json{{"kick", "x.X-o.g."}}}}, Json{{"drums", true}, {"velocity", 90}});
    ASSERT_EQ(s.notes.size(), 4u);
    EXPECT_EQ(Starts(s), (std::vector<double>{0.0, 0.5, 1.0, 1.5}));
    // With the part at 90, 'x' plays that velocity, 'X' is louder at 114, 'o' softer at 60 and 'g'
    // softest at 40.
    EXPECT_EQ(s.notes[0].velocity, 90);
    EXPECT_EQ(s.notes[1].velocity, 114);
    EXPECT_EQ(s.notes[2].velocity, 60);
    EXPECT_EQ(s.notes[3].velocity, 40);
    // "X-" covers two steps, 0.5 beats, and 0.9 is the gate when the part names none.
    EXPECT_DOUBLE_EQ(s.notes[1].duration, 0.5 * 0.9) << "'-' holds a step longer";
    EXPECT_EQ(s.notes[0].key, 36);
    EXPECT_EQ(s.notes[0].channel, NoteSequence::PERCUSSION_CHANNEL);
}

// Wraps sections, form and phrases into a looping song. A section maps part names to phrase names,
// so a part it uses must be in `parts`; by default there is one, "m".
Json Song(Json sections, Json form, Json phrases, Json parts = Json{{"m", {{"program", 0}}}}) {
    return Json{{"tempo", 120}, {"loop", true}, {"parts", parts}, {"phrases", phrases}, {"sections", sections}, {"form", form}};
}

TEST(ScoreNotation, SectionsRepeatPhrasesCutAtTheEndAndLoop) {
    // Two bars give eight beats for a phrase of three, so its third pass is cut after d4. That is
    // why note 7 is key 62 and e4 is missing there.
    const NoteSequence s = ParseScore(Song(Json{{"A", {{"bars", 2}, {"m", "three"}}}}, Json::array({"A", "A"}),
                                           Json{{"three", "c4:1 d4 e4"}}));
    // 8 beats per section: c d e c d e c d, twice.
    ASSERT_EQ(s.notes.size(), 16u);
    EXPECT_EQ(s.notes[7].start, 7.0);
    EXPECT_EQ(s.notes[7].key, 62);
    EXPECT_EQ(s.notes[8].start, 8.0);
    EXPECT_EQ(s.notes[8].key, 60) << "the next section starts the list again";
    // Two passes of an eight-beat section make 16 beats.
    EXPECT_DOUBLE_EQ(s.loopLength, 16.0);
    EXPECT_DOUBLE_EQ(s.tempo, 120.0);
}

TEST(ScoreNotation, TranspositionRestsAndDynamics) {
    // In part "m" the rest takes beats 0 and 1, then c4 (60) sounds at beat 2 raised by 5 to 65
    // and at beat 3 lowered by 12 to 48, which fills the bar. The dynamics entry names "m" alone,
    // so its velocity goes from 100 to 50 while the drums stay at 100.
    const NoteSequence s = ParseScore(Song(
        Json{{"A", {{"bars", 1}, {"m", Json::array({"rest:2", "p+5", "p-12"})}, {"d", "p+7"}, {"dynamics", {{"m", 0.5}}}}}},
        Json::array({"A"}), Json{{"p", "c4:1"}},
        Json{{"m", {{"program", 0}, {"velocity", 100}}}, {"d", {{"drums", true}, {"velocity", 100}}}}));
    // Sorting the notes by channel keeps the checks free of how the two parts are interleaved in
    // the sequence.
    std::vector<Note> melody, drums;
    for (const Note& note : s.notes) {
        (note.channel == NoteSequence::PERCUSSION_CHANNEL ? drums : melody).push_back(note);
    }
    ASSERT_EQ(melody.size(), 2u);
    EXPECT_EQ(melody[0].start, 2.0);
    EXPECT_EQ(melody[0].key, 65);
    EXPECT_EQ(melody[1].key, 48);
    EXPECT_EQ(melody[0].velocity, 50);
    ASSERT_EQ(drums.size(), 4u) << "a one-beat phrase fills the bar";
    EXPECT_EQ(drums[0].key, 60) << "drums are not transposed";
    EXPECT_EQ(drums[0].velocity, 100);
}

TEST(ScoreNotation, SwingDelaysOffBeatEighthsOnly) {
    // Swing moves the notes that fall on the half beat: d4 from 0.5 to 0.6 and g4 from 1.5 to 1.6.
    // The quarter steps at 1.25 and 1.75 stay, although g4 sits between them.
    const NoteSequence s = OnePart("c4:1/2 d4 e4:1/4 f4 g4 a4", Json{{"swing", 0.1}});
    EXPECT_EQ(Starts(s), (std::vector<double>{0.0, 0.6, 1.0, 1.25, 1.6, 1.75}));
}

TEST(ScoreNotation, HumanizeIsRepeatableAndBounded) {
    // Humanize 6 around velocity 80 allows 74 to 86. Building the sequence twice from equal input
    // must give equal hashes, so the variation may not depend on state left over from an earlier
    // parse.
    const Json part{{"velocity", 80}, {"humanize", 6}};
    const NoteSequence a = OnePart("c4:1/4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4", part);
    const NoteSequence b = OnePart("c4:1/4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4 c4", part);
    EXPECT_EQ(a.Hash(), b.Hash());
    // Without this flag the test would also pass if humanize did nothing.
    bool varied = false;
    for (const Note& note : a.notes) {
        EXPECT_GE(note.velocity, 74);
        EXPECT_LE(note.velocity, 86);
        varied = varied || note.velocity != 80;
    }
    EXPECT_TRUE(varied);
}

TEST(ScoreNotation, PartsGetChannelsInOrderAroundTheDrums) {
    Json parts = Json::object();
    // Eleven melodic parts are enough to run past channel 9. They take 0 to 8, then 10 and 11,
    // leaving 9 to the kit, whose setup comes last and keeps its own program.
    for (int i = 0; i < 11; ++i) {
        parts["p" + std::to_string(i)] = Json{{"program", i}, {"notes", "c4"}};
    }
    parts["kit"] = Json{{"drums", true}, {"program", 24}, {"notes", "kick"}};
    const NoteSequence s = ParseScore(Json{{"parts", parts}});
    std::vector<int> channels;
    for (const auto& setup : s.channels) {
        channels.push_back(setup.channel);
    }
    EXPECT_EQ(channels, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9}));
    EXPECT_EQ(s.channels.back().program, 24);
}

// One faulty score; the name becomes the last part of the test's name.
struct ErrorCase {
    const char* name;
    Json score;
};

// GoogleTest finds this overload by argument lookup and prints the name for a failing parameter
// instead of the raw bytes of the struct.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class ScoreErrors : public ::testing::TestWithParam<ErrorCase> {};

// An exception of another type fails the test too, so errors from the JSON library must not escape
// as they are.
TEST_P(ScoreErrors, AreReportedNotPlayed) { EXPECT_THROW(ParseScore(GetParam().score), ContentError); }

const Json ONE_PART{{"m", {{"program", 0}}}};

// Most cases set one mistake in an otherwise usable score, so that the throw comes from that
// mistake: program 128 is one past the last, and SharedChannelOtherProgram asks for programs 1 and
// 2 on channel 3. The generator at the end turns each name into a test name, so names must be
// unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    ScoreNotation, ScoreErrors,
    ::testing::Values(
        ErrorCase{"BadToken", Json{{"parts", {{"m", {{"notes", "c4 x4"}}}}}}},
        ErrorCase{"EmptyChordMember", Json{{"parts", {{"m", {{"notes", "c4+"}}}}}}},
        ErrorCase{"ZeroLength", Json{{"parts", {{"m", {{"notes", "c4:0"}}}}}}},
        ErrorCase{"MiscountedBar", Json{{"parts", {{"m", {{"notes", "c4:3 | d4"}}}}}}},
        ErrorCase{"UnknownGridStep", Json{{"parts", {{"m", {{"notes", {{"grid", 4}, {"rows", {{"kick", "x?"}}}}}}}}}}},
        ErrorCase{"NoNotes", Json{{"parts", {{"m", {{"notes", "r:4"}}}}}}},
        ErrorCase{"NoParts", Json{{"tempo", 100}}},
        ErrorCase{"ZeroTempo", Json{{"tempo", 0}, {"parts", {{"m", {{"notes", "c4"}}}}}}},
        ErrorCase{"ProgramOutOfRange", Json{{"parts", {{"m", {{"program", 128}, {"notes", "c4"}}}}}}},
        ErrorCase{"SharedChannelOtherProgram",
                  Json{{"parts", {{"a", {{"channel", 3}, {"program", 1}, {"notes", "c4"}}},
                                  {"b", {{"channel", 3}, {"program", 2}, {"notes", "c4"}}}}}}},
        ErrorCase{"FormNamesNoSection", Song(Json{{"A", {{"bars", 1}, {"m", "p"}}}}, Json::array({"B"}), Json{{"p", "c4"}})},
        ErrorCase{"SectionNamesNoPhrase", Song(Json{{"A", {{"bars", 1}, {"m", "q"}}}}, Json::array({"A"}), Json{{"p", "c4"}})},
        ErrorCase{"SectionNamesNoPart", Song(Json{{"A", {{"bars", 1}, {"x", "p"}}}}, Json::array({"A"}), Json{{"p", "c4"}})},
        ErrorCase{"SectionWithoutBars", Song(Json{{"A", {{"m", "p"}}}}, Json::array({"A"}), Json{{"p", "c4"}})},
        ErrorCase{"EmptyPhrase", Song(Json{{"A", {{"bars", 1}, {"m", "p"}}}}, Json::array({"A"}), Json{{"p", ""}})}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace audio::test
