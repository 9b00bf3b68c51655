/*
 * Loads the audio description of each shipped theme from the source tree and checks the recipes
 * themselves rather than rendered samples. The fixture reads one theme afresh for each test, and
 * its tests rely on the slot order: songs first, then stingers, then effects. One-shot lengths are
 * worked out from beats, cuts and delays. The last test loads the themes itself, because it
 * compares recipes across them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <set>

#include "audio/recipe_parser.h"

namespace audio::test {
namespace {

using engine::audio::NoteSequence;

// Every shipped theme, in number order.
constexpr const char* SHIPPED_THEMES[] = {"Workshop", "Midnight", "Candy", "Chalkboard", "Greenhouse"};

// Without the variable the path is relative, so the tests must be started from the folder that
// holds content, as in ./content/themes/Candy/audio.
std::filesystem::path ContentFolder(const std::string& theme) {
    const char* source = std::getenv("GIZMO_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "content/themes" / theme / "audio";
}

// Seconds a one-shot lasts at most (its cut, or its notes and a second of release).
double OneShotSeconds(const ClipRecipe& recipe) {
    double seconds = 0.0;
    switch (recipe.kind) {
    case ClipRecipe::Kind::Notes:
        // Eight beats of half a second give 4 s, and 5 s with the release.
        seconds = recipe.notes.EndBeat() * recipe.notes.SecondsPerBeat() + 1.0;
        break;
    case ClipRecipe::Kind::Synth:
        seconds = recipe.synth.length;
        break;
    case ClipRecipe::Kind::Mix:
        // The longest part counts, not the sum; the recursion applies each part's own delay and
        // cut first.
        for (const ClipRecipe& part : recipe.mix) {
            seconds = std::max(seconds, OneShotSeconds(part));
        }
        break;
    }
    // The delay is added before the cut, so the cut limits both together: 1.5 s delayed by 0.3 s
    // and cut at 1.6 s gives 1.6 s. A cut of zero means none.
    seconds += recipe.delay;
    return recipe.maxSeconds > 0.0 ? std::min(seconds, recipe.maxSeconds) : seconds;
}

class ShippedTheme : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { description = LoadThemeAudioDescription(ContentFolder(GetParam())); }
    ThemeAudioDescription description;
};

TEST_P(ShippedTheme, DescribesEverySlotWithoutFaults) {
    EXPECT_TRUE(description.problems.empty()) << ::testing::PrintToString(description.problems);
    for (std::size_t i = 0; i < ThemeSounds::SLOT_COUNT; ++i) {
        // Stops at an empty slot, since the next check dereferences the recipe.
        ASSERT_TRUE(description.recipes[i].has_value()) << ThemeSounds::SLOT_NAMES[i];
        EXPECT_EQ(description.recipes[i]->IsLoop(), ThemeSounds::SlotLoops(i)) << ThemeSounds::SLOT_NAMES[i];
    }
}

TEST_P(ShippedTheme, SongsAreLongFourPartLoops) {
    for (std::size_t i = 0; i < ThemeSounds::FIRST_STINGER; ++i) {
        const ClipRecipe& recipe = description.recipes[i].value();
        const std::string name(ThemeSounds::SLOT_NAMES[i]);
        ASSERT_EQ(recipe.kind, ClipRecipe::Kind::Notes) << name;
        const NoteSequence& song = recipe.notes;
        EXPECT_GE(song.loopLength * song.SecondsPerBeat(), 30.0) << name;
        EXPECT_LE(song.EndBeat(), song.loopLength + 1e-9) << name << ": no note starts past the loop";
        std::set<int> channels;
        // Both start at the far ends, so the first pitched note replaces them; a song without one
        // fails both range checks below.
        int lowest = 127, highest = 0;
        for (const auto& note : song.notes) {
            channels.insert(note.channel);
            // Percussion keys pick drums rather than pitches, so they would distort the range.
            if (note.channel != NoteSequence::PERCUSSION_CHANNEL) {
                lowest = std::min(lowest, note.key);
                highest = std::max(highest, note.key);
            }
        }
        EXPECT_GE(channels.size(), 4u) << name << ": melody, harmony, bass and drums";
        EXPECT_TRUE(channels.contains(NoteSequence::PERCUSSION_CHANNEL)) << name;
        EXPECT_LT(lowest, 48) << name << ": a bass line";
        EXPECT_GT(highest, 72) << name << ": a melody above it";
        EXPECT_GT(song.notes.size(), 300u) << name << ": more than a few bars repeated";
    }
}

TEST_P(ShippedTheme, StingersAndEffectsAreOneShotsOfTheirLength) {
    for (std::size_t i = ThemeSounds::FIRST_STINGER; i < ThemeSounds::SLOT_COUNT; ++i) {
        const ClipRecipe& recipe = description.recipes[i].value();
        if (ThemeSounds::SlotLoops(i)) {
            EXPECT_EQ(recipe.kind, ClipRecipe::Kind::Synth) << "noise loops come from the synthesiser";
            continue;
        }
        const double seconds = OneShotSeconds(recipe);
        if (i < ThemeSounds::FIRST_EFFECT) {
            EXPECT_GE(seconds, 2.0) << ThemeSounds::SLOT_NAMES[i];
            EXPECT_LE(seconds, 8.0) << ThemeSounds::SLOT_NAMES[i];
        } else {
            EXPECT_LE(seconds, 2.0) << ThemeSounds::SLOT_NAMES[i] << ": effects are short";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ShippedTheme, ::testing::ValuesIn(SHIPPED_THEMES));

TEST(Content, EveryThemeHasSoundsOfItsOwn) {
    // A set drops repeats, so a hash shared by two slots leaves the count below themes times
    // slots.
    std::set<std::uint64_t> hashes;
    for (const char* theme : SHIPPED_THEMES) {
        const ThemeAudioDescription description = LoadThemeAudioDescription(ContentFolder(theme));
        for (const auto& recipe : description.recipes) {
            ASSERT_TRUE(recipe.has_value());
            hashes.insert(recipe->Hash());
        }
    }
    EXPECT_EQ(hashes.size(), std::size(SHIPPED_THEMES) * ThemeSounds::SLOT_COUNT) << "no clip is shared between slots or themes";
}

}  // namespace
}  // namespace audio::test
