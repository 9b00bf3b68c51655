/*
 * Checks the background loading of a theme's sounds. Selecting a theme sets a worker thread to
 * fill its slots, from a cache folder where it can and through the renderer where it must, while
 * the test thread polls, waits or destroys the loader. A fake renderer counts its calls and can
 * hold the worker inside a render, which makes orders and shutdowns that depend on timing
 * repeatable. Holds are set before SelectTheme, since the worker may start at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "audio/theme_audio.h"
#include "tests/audio/loader_fixture.h"

namespace audio::test {
namespace {

class ThemeAudioTest : public ::testing::Test {
protected:
    // Themes 0 and 1 are written with different arguments, as the switching test needs their clips
    // to differ. The third path given to the loader is not created here.
    ThemeAudioTest() {
        WriteTheme(Theme(0), TinyTheme(1));
        WriteTheme(Theme(1), TinyTheme(500));
    }
    std::filesystem::path Theme(int number) const { return folder_.path() / ("theme" + std::to_string(number)) / "audio"; }
    std::filesystem::path Cache() const { return folder_.path() / "cache"; }
    // The test shares the renderer with the loader, so it can hold it and read its counts even
    // after the loader is gone. Without a cache path nothing can be taken from an earlier run.
    std::unique_ptr<ThemeAudio> Make(std::shared_ptr<FakeRenderer> renderer, bool cache = true) {
        return std::make_unique<ThemeAudio>(std::vector<std::filesystem::path>{Theme(0), Theme(1), folder_.path() / "none"},
                                            renderer, cache ? std::optional(Cache()) : std::nullopt);
    }

    // Each test gets a new fixture and so a folder of its own. Loaders made one after another
    // within a test share it, which is what lets the second find the first one's cache.
    TempFolder folder_;
};

TEST_F(ThemeAudioTest, FillsEverySlotTheSongAskedForAsSoonAsAskedThenTheEffects) {
    auto renderer = std::make_shared<FakeRenderer>();
    renderer->Hold();  // the worker stops in its first render (an effect: no song was asked)
    auto audio = Make(renderer);
    EXPECT_EQ(audio->SelectedSounds(), nullptr);
    audio->SelectTheme(0);
    EXPECT_EQ(audio->Poll(), 0u) << "nothing is ready at once; the caller never waits";
    EXPECT_FALSE(audio->Done());
    while (!renderer->Holding()) std::this_thread::yield();  // the worker took an effect
    audio->Prioritize(2);  // then the first scene asks for the menu song: it comes next
    renderer->Release();
    audio->WaitUntilDone();

    EXPECT_TRUE(audio->Done());
    EXPECT_EQ(audio->SelectedSounds()->FilledCount(), ThemeSounds::SLOT_COUNT);
    EXPECT_TRUE(audio->Problems().empty());
    // Reports come in the order the slots were finished, so the slot numbers show the worker's
    // order.
    std::vector<std::size_t> order;
    for (const ThemeAudio::ClipReport& report : audio->TakeReports()) {
        EXPECT_TRUE(report.problem.empty()) << report.problem;
        EXPECT_FALSE(report.fromCache);
        order.push_back(report.slot);
    }
    // The effect already being rendered ends first, then slot 2, which was asked for in the
    // meantime. The other effects follow, then slots 4 to 7, and 0, 1 and 3 come last.
    std::vector<std::size_t> expected{ThemeSounds::FIRST_EFFECT, 2};
    for (std::size_t slot = ThemeSounds::FIRST_EFFECT + 1; slot < ThemeSounds::SLOT_COUNT; ++slot) {
        expected.push_back(slot);
    }
    expected.insert(expected.end(), {4, 5, 6, 7, 0, 1, 3});
    EXPECT_EQ(order, expected);
    // Together 44 renders, 8 from notes and 36 synthesized, so no slot was rendered twice.
    EXPECT_EQ(renderer->notesCalls, 8);
    EXPECT_EQ(renderer->synthCalls, 36);
}

TEST_F(ThemeAudioTest, QuittingDuringASongsRenderCancelsIt) {
    auto renderer = std::make_shared<FakeRenderer>();
    auto audio = Make(renderer, false);
    // Holds note renders alone, so the effects queued before them cannot block the worker first.
    renderer->HoldNotes();
    audio->SelectTheme(0);
    audio->Prioritize(0);
    // Effects go through; the first song or stinger the worker takes is held mid-render.
    while (!renderer->Holding()) std::this_thread::yield();
    // A render that ignored the cancellation would hold the destructor until released; a
    // watchdog releases it after a while, so that fault fails here instead of hanging.
    std::atomic<bool> watchdogReleased{false};
    std::atomic<bool> destroyed{false};
    std::thread watchdog([&] {
        // Waits at least ten seconds in steps of a millisecond, but leaves within a step once the
        // loader is gone, so a passing run is not slowed down.
        for (int i = 0; i < 10000 && !destroyed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!destroyed) {
            watchdogReleased = true;
            renderer->Release();
        }
    });
    audio.reset();
    // The held render gives up once it sees the cancellation (a destructor that did not wait
    // for it still leaves the worker cancelled, not running on).
    while (renderer->Holding() && !watchdogReleased) std::this_thread::yield();
    // Set after the loop above, so the watchdog also covers the wait for the held render to give
    // up.
    destroyed = true;
    // The thread uses this test's locals by reference, and destroying a thread that was not joined
    // ends the program.
    watchdog.join();
    EXPECT_FALSE(watchdogReleased) << "the held render was never cancelled";
}

TEST_F(ThemeAudioTest, QuittingDoesNotWaitForWorkThatCannotBeInterrupted) {
    auto renderer = std::make_shared<FakeRenderer>();
    auto audio = Make(renderer, false);
    // A held effect ignores the cancel flag, as a SoundFont load does.
    renderer->Hold();
    audio->SelectTheme(0);
    while (!renderer->Holding()) std::this_thread::yield();
    std::atomic<bool> destroyed{false};
    std::atomic<bool> watchdogReleased{false};
    std::thread watchdog([&] {  // a destructor that waited would otherwise hang the test
        for (int i = 0; i < 10000 && !destroyed; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!destroyed) {
            watchdogReleased = true;
            renderer->Release();
        }
    });
    audio.reset();
    destroyed = true;
    watchdog.join();
    // Ends the test here on failure, because after the watchdog's release the check for a held
    // render would mean nothing.
    ASSERT_FALSE(watchdogReleased) << "the destructor waited for work it cannot interrupt";
    EXPECT_TRUE(renderer->Holding()) << "gone while the worker is still inside the render";

    // Let go, the worker finishes on its own and drops everything it held (here: the renderer).
    renderer->Release();
    // The test owns one reference to the renderer, and the count falls to 1 when the worker has
    // let go of its own. The loop is bounded, so a worker that stays alive fails the next line
    // instead of hanging.
    for (int i = 0; i < 10000 && renderer.use_count() > 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(renderer.use_count(), 1);
    EXPECT_EQ(renderer->synthCalls, 1) << "the stopped worker took no further work";
}

TEST_F(ThemeAudioTest, SecondStartComesFromTheCacheAndAChangedRecipeMisses) {
    // Shared pointers keep the first run's clips alive after their loader is destroyed, for
    // comparison with the later runs.
    std::vector<engine::audio::AudioClipPtr> first;
    {
        auto audio = Make(std::make_shared<FakeRenderer>());
        audio->SelectTheme(0);
        audio->WaitUntilDone();
        for (std::size_t i = 0; i < ThemeSounds::SLOT_COUNT; ++i) {
            first.push_back(audio->SelectedSounds()->Slot(i));
        }
    }
    // A new renderer starts at zero. It also serves the third loader below, and since the warm
    // start adds nothing, the one synth call counted there belongs to the changed recipe.
    auto renderer = std::make_shared<FakeRenderer>();
    {
        auto audio = Make(renderer);
        audio->SelectTheme(0);
        audio->WaitUntilDone();
        EXPECT_EQ(renderer->notesCalls + renderer->synthCalls, 0) << "nothing rendered on a warm start";
        for (const ThemeAudio::ClipReport& report : audio->TakeReports()) {
            EXPECT_TRUE(report.fromCache) << ThemeSounds::SLOT_NAMES[report.slot];
            const engine::audio::AudioClipPtr& clip = audio->SelectedSounds()->Slot(report.slot);
            ASSERT_NE(clip, nullptr);
            // The cache has to give back exactly the same samples, so a lossy format would fail
            // here.
            EXPECT_EQ(clip->Samples(), first[report.slot]->Samples());
            EXPECT_EQ(clip->Channels(), first[report.slot]->Channels());
        }
    }

    Json sounds = TinyTheme(1);
    // One seed changes in one slot, so every other slot must still be found in the cache.
    sounds["slots"]["pegHit"]["synth"]["seed"] = 9999;
    WriteTheme(Theme(0), sounds);
    auto audio = Make(renderer);
    audio->SelectTheme(0);
    audio->WaitUntilDone();
    EXPECT_EQ(renderer->synthCalls, 1) << "only the changed recipe renders";
    EXPECT_EQ(renderer->notesCalls, 0);
    EXPECT_NE(audio->SelectedSounds()->pegHit->Samples(), first[ThemeSounds::SlotIndex("pegHit")]->Samples());
}

TEST_F(ThemeAudioTest, SwitchingThemeDropsTheOldSoundsAndLoadsTheNew) {
    auto renderer = std::make_shared<FakeRenderer>();
    auto audio = Make(renderer, false);
    audio->SelectTheme(0);
    audio->WaitUntilDone();
    // This copy keeps the old clip alive after the theme lets go of it, so its samples can be
    // compared below.
    const engine::audio::AudioClipPtr oldClick = audio->Sounds(0)->uiButtonClick;
    audio->SelectTheme(0);  // already selected: kept as it is
    EXPECT_EQ(audio->Sounds(0)->uiButtonClick, oldClick);

    audio->SelectTheme(1);
    // The old theme is already empty when SelectTheme returns, before the new one has been waited
    // for.
    EXPECT_EQ(audio->Sounds(0)->FilledCount(), 0u);
    EXPECT_EQ(audio->SelectedTheme(), 1u);
    audio->WaitUntilDone();
    EXPECT_EQ(audio->Sounds(1)->FilledCount(), ThemeSounds::SLOT_COUNT);
    EXPECT_NE(audio->Sounds(1)->uiButtonClick->Samples(), oldClick->Samples());
    // There are three themes, so 7 is out of range: the selection stays, and asking for its sounds
    // gives null.
    audio->SelectTheme(7);  // past the list
    EXPECT_EQ(audio->SelectedTheme(), 1u);
    EXPECT_EQ(audio->Sounds(7), nullptr);
}

TEST_F(ThemeAudioTest, ThemeWithoutSoundsIsSilentNotStuck) {
    auto audio = Make(std::make_shared<FakeRenderer>());
    audio->SelectTheme(2);  // its folder does not exist
    audio->WaitUntilDone();
    EXPECT_TRUE(audio->Done());
    EXPECT_EQ(audio->SelectedSounds()->FilledCount(), 0u);
    EXPECT_FALSE(audio->Problems().empty());
    // Slots that stay empty are reported as well, one each, so the loader can tell that it is
    // done.
    EXPECT_EQ(audio->TakeReports().size(), ThemeSounds::SLOT_COUNT);
}

// Five faults go in: a synth without layers, a missing slot, a song file that does not exist, a
// wrong loop flag and an unknown slot name. Three of them leave a slot empty, hence SLOT_COUNT -
// 3, while all five are listed as problems.
TEST_F(ThemeAudioTest, ProblemsOfADescriptionLeaveOnlyTheirSlotsEmpty) {
    Json sounds = TinyTheme(1);
    sounds["slots"]["coinCollect"] = Json{{"synth", {{"length", 0.1}}}};  // no layers
    sounds["slots"].erase("pop");
    sounds["slots"]["levelMusic"] = "missing_song.json";
    sounds["slots"]["ballRolling"]["synth"]["loop"] = false;  // should loop
    sounds["slots"]["noSuchSlot"] = Json{{"synth", {{"layers", Json::array({{{"wave", "sine"}}})}}}};
    WriteTheme(Theme(0), sounds);
    auto audio = Make(std::make_shared<FakeRenderer>(), false);
    audio->SelectTheme(0);
    audio->WaitUntilDone();
    const ThemeSounds& got = *audio->SelectedSounds();
    EXPECT_EQ(got.coinCollect, nullptr);
    EXPECT_EQ(got.pop, nullptr);
    EXPECT_EQ(got.levelMusic, nullptr);
    EXPECT_NE(got.ballRolling, nullptr) << "a wrong loop flag is reported, the clip still plays";
    EXPECT_EQ(got.FilledCount(), ThemeSounds::SLOT_COUNT - 3);
    EXPECT_EQ(audio->Problems().size(), 5u);
}

}  // namespace
}  // namespace audio::test
