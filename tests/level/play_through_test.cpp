// Level 1 played the way a player plays it, driven only by scripted touches (level 1's button on
// the main menu, the switch dragged from its slot onto the point, Go, the completion window with
// three stars, Next); the save file then holds the level complete with its stars.
#include <gtest/gtest.h>

#include "engine/platform/storage.h"
#include "save/persistent_state_saver_v1.h"
#include "tests/level/level_one_play.h"

namespace level::test {
namespace {

class PlayThrough : public LevelOnePlay {};

TEST_F(PlayThrough, LevelOneFromSlotToSaveFile) {
    PlayLevelOneToTheNextLevel();
    if (HasFatalFailure()) return;

    // Every scene change saves: a fresh store reads level 1 complete with three stars.
    Global().FinishSaving();
    engine::platform::Storage storage(data.path());
    save::PersistentStateSaverV1 saved(false, storage, [] { return 0.5f; });
    EXPECT_TRUE(saved.IsLevelComplete(1));
    for (std::uint8_t star = 1; star <= 3; ++star) EXPECT_TRUE(saved.IsStarCollected(1, star));
    EXPECT_FALSE(saved.IsLevelComplete(2));
    EXPECT_EQ(saved.GetNumMinigameTokens(), 1u);
}

}  // namespace
}  // namespace level::test
