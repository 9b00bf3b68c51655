// A newcomer's first visit from an empty data folder, by scripted touches only: the
// first-start slides and the agreement, level 1's introduction and its hints followed to the
// completion, Next, level 2's tutorial window closed; the save file then holds the tutorial
// bits and level 1.
#include <gtest/gtest.h>

#include "engine/platform/storage.h"
#include "level/tutorials/level_tutorial.h"
#include "save/persistent_state_saver_v1.h"
#include "tests/level/level_one_play.h"

namespace level::test {
namespace {

class FirstVisit : public LevelOnePlay {};

TEST_F(FirstVisit, SlidesAgreementLevelOneHintsNextAndLevelTwosWindow) {
    PlayLevelOneToTheNextLevel();
    if (HasFatalFailure()) return;
    EXPECT_EQ(firstStartSlidesSeen, 4);  // three about the game, then the agreement
    // Level 1's stored solution points the switch the way it is placed: the drag hint, then
    // straight to the run hint.
    EXPECT_EQ(levelOneHints, (std::vector<std::string>{"Modal2", "Modal4"}));

    Frames(3);
    auto* window = runtime->world().FindObjectOfType<TutorialOneCup002>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsShowing());
    EXPECT_TRUE(window->UIBlocker->activeInHierarchy());
    LevelState* state = LevelState::Of(*runtime);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->IsTutorialInProgress());
    EXPECT_FALSE(state->IsPulsingAllowed());
    auto* script = new ScriptedInput();
    input->AddSource(std::unique_ptr<ScriptedInput>(script));
    engine::Object* close = FindBelow(*window->Modal1, "Close");
    ASSERT_NE(close, nullptr);
    Tap(*script, *close);
    EXPECT_FALSE(window->IsShowing());
    EXPECT_FALSE(window->UIBlocker->activeInHierarchy());
    EXPECT_FALSE(state->IsTutorialInProgress());
    EXPECT_TRUE(state->IsPulsingAllowed());
    EXPECT_EQ(window->pieceDemo.get(), nullptr);

    // Back to the menu: the scene change writes the save file.
    ASSERT_NE(app::GlobalState::LoadScene("Menu.Main"), nullptr);
    Frames(3);
    app::GlobalState::instance->FinishSaving();  // written on a worker
    engine::platform::Storage storage(data.path());
    save::PersistentStateSaverV1 saved(false, storage, [] { return 0.5f; });
    constexpr int FLAGS = save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX;
    EXPECT_TRUE(saved.FirstTutorialCompleted());
    EXPECT_TRUE(saved.HasAnsweredFirstStartAgreement());
    EXPECT_TRUE(saved.GetFlag(FLAGS, 1));
    EXPECT_TRUE(saved.GetFlag(FLAGS, 2));
    EXPECT_FALSE(saved.GetFlag(FLAGS, 5));
    EXPECT_TRUE(saved.IsLevelComplete(1));
    EXPECT_FALSE(saved.IsLevelComplete(2));
    // And the slides stay away from the menu now.
    auto* overlay = runtime->world().FindObjectOfType<menus::FirstTutorial>(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->object().activeInHierarchy());
}

}  // namespace
}  // namespace level::test
