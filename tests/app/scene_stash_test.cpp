/*
 * Drives the game through scene loads to check what a stashed scene or a retry snapshot carries
 * across them. The fixture builds a runtime over temporary data and content folders, registers the
 * scenes and adds a GlobalState object, through which Open then changes scenes. The stash is
 * reached through static calls, so it is cleared on both sides of a test. The level tests alter a
 * LevelState, leave the level, and fetch the LevelState again after the next load, since the
 * earlier pointer belongs to the earlier load.
 */
#include <gtest/gtest.h>

#include "app/app_config.h"
#include "app/global_state.h"
#include "launch/scene_registry.h"
#include "engine/core/runtime.h"
#include "level/parts/attachment.h"
#include "level/rules/level_state.h"
#include "level/rules/retry_snapshot.h"
#include "level/rules/scene_stash.h"
#include "level/parts/track_component.h"
#include "tests/engine/platform/temp_folder.h"

namespace app::test {
namespace {

const std::filesystem::path SOURCE = GIZMO_TEST_SOURCE_DIR;

// The shipped levels with the small test themes (no music to render).
class StashFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory_symlink(SOURCE / "content" / "levels", content.path() / "levels");
        std::filesystem::create_directory_symlink(SOURCE / "tests" / "testdata" / "themes", content.path() / "themes");
        config = AppConfig{};
        config.dataFolder = data.path();
        config.contentFolder = content.path();
        runtime = std::make_unique<engine::Runtime>();
        // The runtime is given the address of a fixture member. config is declared before runtime,
        // so it is still alive when runtime is destroyed.
        runtime->services().Provide<AppConfig>(&config);
        launch::RegisterScenes(*runtime);
        runtime->world().CreateObject("GlobalState")->AddComponent<GlobalState>();
        level::SceneStash::Clear();
    }
    void TearDown() override {
        // The runtime goes before the stash is cleared, so whatever its scenes do while being
        // destroyed cannot leave a stash behind for the next test.
        runtime.reset();
        level::SceneStash::Clear();
    }
    // The ASSERT lines return from this helper only: after a failed load the calling test runs on.
    void Open(const std::string& scene) {
        ASSERT_NE(GlobalState::LoadScene(scene), nullptr);
        runtime->StepFrames(2);
        ASSERT_EQ(runtime->scenes().activeSceneName(), scene);
    }
    // Counts the tagged objects whose piece is bound to an attachment. A tagged object without a
    // TrackComponent adds 0, as the null check short-circuits to false.
    int PiecesOnAttachments() const {
        int n = 0;
        for (engine::Object* o : runtime->world().FindObjectsWithTag(level::TrackComponent::TAG)) {
            auto* piece = o->GetComponent<level::TrackComponent>();
            n += piece && piece->IsBoundToAttachment();
        }
        return n;
    }

    engine::test::TempFolder data, content;
    AppConfig config;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(StashFixture, ALevelComesBackWithItsPiecesRunsAndCompletion) {
    Open("Level.001");
    level::LevelState* state = level::LevelState::Of(*runtime);
    ASSERT_NE(state, nullptr);
    // The pair names the attachment point by index, here point 0, and the result is the number of
    // pieces placed. The assert matters because the count of 1 after the restore means nothing if
    // no piece was there before.
    ASSERT_EQ(state->PlaceRememberedPieces({{0, TrackComponentInfo("Switch.TwoSided", 1)}}, true), 1);
    state->SetRunsUsed(3);
    state->SetCoinsAwarded(true, 7);
    state->SetLevelComplete();
    // Stashed only after the piece, runs, coins and completion are set, so that all four can be
    // looked for after the restore.
    level::SceneStash::StashLevelScene(runtime->world());
    ASSERT_NE(level::SceneStash::Current(), nullptr);
    EXPECT_TRUE(level::SceneStash::Current()->IsLevel());

    Open(scenes::MAIN_MENU);
    level::SceneStash::RestoreStashedScene(*runtime);
    runtime->StepFrames(3);
    ASSERT_EQ(runtime->scenes().activeSceneName(), "Level.001");
    state = level::LevelState::Of(*runtime);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetRunsUsed(), 3);
    EXPECT_TRUE(state->CoinsAlreadyAwarded());
    EXPECT_EQ(state->GetNumCoinsAwarded(), 7u);
    EXPECT_TRUE(state->IsLevelComplete());
    EXPECT_EQ(PiecesOnAttachments(), 1);
    // The stash is spent; the level was a level.
    EXPECT_EQ(level::SceneStash::Current(), nullptr);
    // Asking spends the answer: the first call gives true and the second false, so a caller that
    // needs it twice has to keep it.
    EXPECT_TRUE(level::SceneStash::WasLoadedLevelStashed());
    EXPECT_FALSE(level::SceneStash::WasLoadedLevelStashed());
}

TEST_F(StashFixture, AMenuComesBackByNameAndALaterStashReplacesIt) {
    Open(scenes::TWO_CUP_MENU);
    // There is room for one stash. The Two Cup menu stored here is replaced by the main menu two
    // lines on, so the restore from Level.002 leads to the main menu.
    level::SceneStash::StashMenuScene(*runtime);
    Open(scenes::MAIN_MENU);
    level::SceneStash::StashMenuScene(*runtime);
    Open("Level.002");
    level::SceneStash::RestoreStashedScene(*runtime);
    runtime->StepFrames(3);
    EXPECT_EQ(runtime->scenes().activeSceneName(), scenes::MAIN_MENU);
    EXPECT_FALSE(level::SceneStash::WasLoadedLevelStashed());
    EXPECT_EQ(level::SceneStash::Current(), nullptr);
    // Nothing stashed: restoring does nothing.
    level::SceneStash::RestoreStashedScene(*runtime);
    runtime->StepFrames(2);
    EXPECT_EQ(runtime->scenes().activeSceneName(), scenes::MAIN_MENU);
}

// The retry snapshot goes to the next level load only: another level discards it.
TEST_F(StashFixture, ARetrySnapshotOfAnotherLevelIsDiscarded) {
    Open("Level.001");
    level::LevelState* state = level::LevelState::Of(*runtime);
    ASSERT_EQ(state->PlaceRememberedPieces({{0, TrackComponentInfo("Switch.TwoSided", 0)}}, true), 1);
    level::RetrySnapshot::Take(runtime->world());
    Open("Level.002");
    // Both checks are needed. The first shows that Level.002 did not take the switch of Level.001;
    // the second shows that the snapshot was dropped there and not kept until its own level came
    // back.
    EXPECT_EQ(PiecesOnAttachments(), 0);
    Open("Level.001");
    EXPECT_EQ(PiecesOnAttachments(), 0);
}

// A snapshot of three switches on Level 3's three points, with one switch in its inventory:
// one is placed, the rest are left out and the level stays playable.
TEST_F(StashFixture, ARetrySnapshotPlacesOnlyWhatTheInventoryHolds) {
    Open("Level.003");
    level::LevelState* state = level::LevelState::Of(*runtime);
    ASSERT_EQ(state->PlaceRememberedPieces({{0, TrackComponentInfo("Switch.TwoSided", 0)}}, true), 1);
    level::RetrySnapshot::Take(runtime->world());
    // Take the real snapshot out of the way, then feed the restore step one that names more
    // pieces than the inventory has.
    auto taken = level::RetrySnapshot::GetRetryTrackComponentInfo();
    // Holding the snapshot here keeps the reload below from placing the switch. Otherwise the only
    // switch would be in use already, and the restore step would place 0 pieces instead of 1.
    ASSERT_TRUE(taken.has_value());
    Open("Level.003");
    state = level::LevelState::Of(*runtime);
    // Three switches are asked for on points 0, 1 and 2 with one in stock, so the result is 1. The
    // two left out take nothing from the inventory, which ends at 0 and not below.
    EXPECT_EQ(state->PlaceRememberedPieces({{0, TrackComponentInfo("Switch.TwoSided", 0)},
                                            {1, TrackComponentInfo("Switch.TwoSided", 0)},
                                            {2, TrackComponentInfo("Switch.TwoSided", 0)}},
                                           true),
              1);
    EXPECT_EQ(PiecesOnAttachments(), 1);
    EXPECT_EQ(state->GetInventory().GetInventoryCount("Switch.TwoSided"), 0);
}

}  // namespace
}  // namespace app::test
