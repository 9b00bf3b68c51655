// The screen of what is not built yet: it silences the music, and its button and the back key
// both lead on with a click, to the main menu or on along a minigame token's visit.
#include <gtest/gtest.h>

#include "audio/music_manager.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/coming_soon_scene.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

using ComingSoon = MenuFixture;

TEST_F(ComingSoon, SilencesTheMusicAndTheBackKeyLeadsToTheMainMenuWithAClick) {
    Open("Menu.Main");
    Step(5);
    ASSERT_NE(music->currentSong(), audio::MusicManager::SONG_NONE);
    app::GlobalState::LoadScene("Menu.Unbuilt");  // not built: the coming-soon screen instead
    Step(3);
    EXPECT_EQ(ActiveScene(), "Menu.ComingSoon");
    EXPECT_EQ(music->currentSong(), audio::MusicManager::SONG_NONE);
    ResetClicks();
    PressBack();
    Step(3);
    EXPECT_EQ(ActiveScene(), "Menu.Main");
    EXPECT_GE(Clicks(), 1);
}

TEST_F(ComingSoon, ATokensVisitContinuesWhereItsWorkflowLeads) {
    global->ActivateMinigameTokenWorkflow("Level.002");
    app::GlobalState::LoadScene("Menu.Unbuilt");
    Step(3);
    ComingSoonScreen* screen = FindComponent<ComingSoonScreen>();
    ASSERT_NE(screen, nullptr);
    TapObject("Back");
    Step(3);
    EXPECT_EQ(ActiveScene(), "Level.002");
    EXPECT_FALSE(global->IsMinigameTokenWorkflowActive());
}

TEST_F(ComingSoon, ItsTipsTakeTurnsOnTheGamesClock) {
    app::GlobalState::LoadScene("Menu.Unbuilt");
    Step(2);
    engine::Object* tips = Find("Tips");
    ASSERT_NE(tips, nullptr);
    ASSERT_EQ(tips->children().size(), ComingSoonScreen::TIPS.size());
    auto shown = [&] {
        std::vector<std::string> texts;
        for (engine::Object* tip : tips->children())
            if (tip->activeSelf()) texts.push_back(tip->GetComponent<engine::ui::Label>()->text());
        return texts;
    };
    // Each tip in order for its time, then the first again (looked at halfway through each).
    const int frames = static_cast<int>(ComingSoonScreen::TIP_SECONDS * 30);
    for (int i = 0; i < frames / 2; ++i) runtime->Step(1.0 / 30);
    for (std::size_t round = 0; round <= ComingSoonScreen::TIPS.size(); ++round) {
        const char* expected = ComingSoonScreen::TIPS[round % ComingSoonScreen::TIPS.size()];
        EXPECT_EQ(shown(), std::vector<std::string>{expected}) << "round " << round;
        for (int i = 0; i < frames; ++i) runtime->Step(1.0 / 30);
    }
}

TEST(ComingSoonNames, WhatThePlayerAskedForInTheMenusWords) {
    EXPECT_EQ(ComingSoonScreen::DisplayName("TwoCup.004"), "Two Cups: 4");
    EXPECT_EQ(ComingSoonScreen::DisplayName("MiniGame.005"), "Minigame 5");
    EXPECT_EQ(ComingSoonScreen::DisplayName("Menu.Nowhere"), "This part of the workshop");
}

}  // namespace
}  // namespace menus::test
