#pragma once

// The daily board scenes as a player meets them: a catalogue made by the generator in the
// data folder, the application object reading it, the scene loaded by name, and play by
// touches (and keys) through the input system, one phase per frame.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "app/scene_catalogue.h"
#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/generator/daily_puzzle_generator.h"
#include "daily/scenes/catalogue_links.h"
#include "daily/scenes/hop_scene.h"
#include "daily/scenes/stacker_scene.h"
#include "engine/core/scene_manager.h"
#include "engine/input/key.h"
#include "engine/platform/storage.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "level/screen/level_ui.h"
#include "save/persistent_state_saver_v1.h"
#include "tests/level/level_fixture.h"

namespace daily::test {

using engine::Vec2;

class BoardSceneFixture : public level::test::LevelFixture {
protected:
    static constexpr std::uint64_t SEED = 7;
    static constexpr int DAYS = 12;
    // A start before the catalogue's latest start date, so titles carry their dates.
    static constexpr std::chrono::year_month_day START{std::chrono::year{2022},
                                                       std::chrono::December, std::chrono::day{1}};

    // The catalogue in the data folder, the application object, the two board scenes and a
    // stand-in daily puzzle menu.
    void SetUp() override {
        LevelFixture::SetUp();
        engine::platform::Storage storage(data.path());
        const DailyPuzzlePersistentStateV1 catalogue =
            DailyPuzzleGenerator(SEED).Catalogue(START, DAYS, 1);
        ASSERT_TRUE(catalogue.Serialize(storage, DailyPuzzlePersistentStateSaverV1::DATA_FILENAME));
        EstablishApplication();
        ASSERT_EQ(Catalogue().GetDailyPuzzleCount(), DAYS);
        runtime->scenes().Register(app::scenes::PEG_JUMP_DAILY_PUZZLE, BuildDailyHopScene);
        runtime->scenes().Register(app::scenes::STACKER_DAILY_PUZZLE, BuildDailyStackerScene);
        runtime->scenes().Register(app::scenes::DAILY_PUZZLE_MENU, [](engine::World& world) {
            world.CreateObject("DailyPuzzleMenu");
        });
    }

    const DailyPuzzlePersistentStateSaverV1& Catalogue() {
        return Global().GetDailyPuzzlePersistentState();
    }
    // The first puzzle of the type (HOP_V1 or STACKS_V1) in the catalogue.
    std::uint16_t FirstOfType(std::uint8_t type) {
        for (std::uint16_t i = 0; i < DAYS; ++i) {
            if (Catalogue().GetDailyPuzzleType(i) == type) return i;
        }
        ADD_FAILURE() << "no puzzle of type " << int(type);
        return 0;
    }
    // Opens the board scene of puzzle `index` as the calendar would, and lets it start.
    void Open(std::uint16_t index, const std::string& scene) {
        Global().SetDailyPuzzleIndex(index);
        runtime->scenes().LoadSceneAsync(scene);
        Frames(3);
        ASSERT_EQ(runtime->scenes().activeSceneName(), scene);
    }
    // The board scene that plays puzzle `index`.
    std::string CatalogueScene(std::uint16_t index) {
        return CatalogueLinks::SceneFor(Catalogue(), index);
    }
    std::string ActiveScene() const { return runtime->scenes().activeSceneName(); }
    level::LevelState& State() { return *level::LevelState::Of(*runtime); }
    level::LevelUI& Screen() { return *dynamic_cast<level::LevelUI*>(&State().GetLevelScreen()); }

    Vec2 ScreenOfWorld(Vec2 world) { return State().GetMainCamera()->WorldToScreenPoint(world); }
    static Vec2 Center(engine::Object& o) {
        return o.GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
    }
    // A finger put down at `from`, drawn to `to` over `steps` frames and lifted there.
    void Drag(Vec2 from, Vec2 to, int steps = 8) {
        TouchDown(from);
        for (int i = 1; i <= steps; ++i) {
            TouchMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        TouchUp(to);
    }
    void Tap(engine::Object& control) {
        const Vec2 at = Center(control);
        TouchDown(at);
        TouchUp(at);
    }
    void Key(engine::input::Key key) {
        input->KeyDown(key);
        Frames(1);
        input->KeyUp(key);
        Frames(1);
    }

    // After the completion window's buttons came: the token modal (a first solve leaves a
    // token) put off, then the window's Next pressed; steps until another scene is active.
    void PressNextAfterSolving() {
        level::LevelUI& screen = Screen();
        ASSERT_TRUE(StepUntil(
            [&] { return screen.dailyPuzzleNextButton->object().activeInHierarchy(); }, 4.0f));
        Frames(40);  // the token modal pops up over the window
        if (screen.minigameTokenAwardedModal && screen.minigameTokenAwardedModal->activeSelf()) {
            Tap(screen.minigameTokenLaterButton->object());
            ASSERT_TRUE(
                StepUntil([&] { return !screen.minigameTokenAwardedModal->activeSelf(); }, 1.0f));
        }
        const std::string before = ActiveScene();
        Frames(20);
        Tap(screen.dailyPuzzleNextButton->object());
        ASSERT_TRUE(StepUntil([&] { return ActiveScene() != before; }, 3.0f));
        Frames(2);
    }

    // Solved: Next (after the token modal) leads to the catalogue's next valid puzzle in its
    // board's scene, and the save file holds the solved day completed.
    void ExpectNextLeadsOnAndTheDaySaved(std::uint16_t index) {
        PressNextAfterSolving();
        if (HasFatalFailure()) return;
        const std::uint16_t next = Catalogue().GetNextValidDailyPuzzleIndex(index, false);
        EXPECT_EQ(Global().GetDailyPuzzleIndex(), next);
        EXPECT_EQ(ActiveScene(), CatalogueScene(next));
        const auto [attempted, completed] = SavedDay(index);
        EXPECT_TRUE(attempted);
        EXPECT_TRUE(completed);
    }

    // Not solved: the window's retry button comes; pressing it reloads, which writes the save
    // file, and that holds the day attempted and not completed.
    void ExpectRetryLeavesTheDayAttempted(std::uint16_t index) {
        level::LevelUI& screen = Screen();
        ASSERT_TRUE(StepUntil(
            [&] { return screen.dailyPuzzleRetryButton->object().activeInHierarchy(); }, 3.0f));
        Frames(20);
        Tap(screen.dailyPuzzleRetryButton->object());
        Frames(4);
        const auto [attempted, completed] = SavedDay(index);
        EXPECT_TRUE(attempted);
        EXPECT_FALSE(completed);
    }

    // What the save file on disk says of a puzzle, as a fresh start reads it (every scene
    // change writes it): attempted, completed.
    std::pair<bool, bool> SavedDay(std::uint16_t index) {
        app::GlobalState::instance->FinishSaving();  // written on a worker
        engine::platform::Storage storage(data.path());
        save::PersistentStateSaverV1 saved(false, storage, [] { return 0.5f; });
        return {saved.HasDailyPuzzleBeenAttempted(index), saved.HasDailyPuzzleBeenCompleted(index)};
    }
};

}  // namespace daily::test
