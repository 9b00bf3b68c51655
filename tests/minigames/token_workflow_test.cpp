// The minigame token's whole journey, driven by scripted touches only: level 1 completed for
// the first time, the token window's Play, the spin, the minigame it drew played to its end
// (or, for a minigame still being built, its coming-soon screen), continue, and level 2; the
// save file then holds the token spent, the spin and the high score.
#include <gtest/gtest.h>

#include <functional>

#include <array>
#include <cstdio>
#include <random>
#include <set>

#include "app/application_object.h"
#include "level/tutorials/tutorial_one_cup_001.h"
#include "menus/coming_soon_scene.h"
#include "engine/input/scripted_input.h"
#include "engine/platform/storage.h"
#include "engine/ui/button.h"
#include "level/parts/attachment.h"
#include "level/screen/inventory_item.h"
#include "level/screen/level_ui.h"
#include "level/screen/run_controls.h"
#include "menus/menu_scenes.h"
#include "minigames/breakout/breakout_tuning.h"
#include "minigames/card_match/card.h"
#include "minigames/card_match/card_collection.h"
#include "minigames/card_match/mini_game_005_controller.h"
#include "minigames/coin_gutter/mini_game_001_controller.h"
#include "minigames/marble_strike/mini_game_002_controller.h"
#include "minigames/maze_chase/mini_game_004_controller.h"
#include "minigames/pinball/mini_game_008_controller.h"
#include "minigames/minigame_scenes.h"
#include "save/persistent_state_saver_v1.h"
#include "engine/ui/rect_transform.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigames::test {
namespace {

using engine::Vec2;
using engine::input::ScriptedInput;
using Type = ScriptedInput::Type;

class TokenWorkflow : public MinigameFixture {
protected:
    void SetUp() override {
        MinigameFixture::SetUp();
        level::RegisterLevelScenes(runtime->scenes(), level::test::LevelsDir());
        menus::RegisterMenuScenes(runtime->scenes());
        RegisterMinigameScenes(runtime->scenes());
        runtime->scenes().Register(app::COMING_SOON_SCENE, menus::BuildComingSoonScene);
        script = new ScriptedInput();
        input->AddSource(std::unique_ptr<ScriptedInput>(script));
    }
    // `screen` is in screen pixels (y up); scripts take screenshot pixels (y down).
    static ScriptedInput::Event At(double t, Type type, Vec2 screen) {
        ScriptedInput::Event e;
        e.t = t;
        e.type = type;
        e.position = {screen.x, 1280.0f - screen.y};
        e.hasPosition = true;
        return e;
    }
    double Now() const { return runtime->time().unscaledTime() + 0.05; }
    void Tap(Vec2 screen) {
        double t = Now();
        script->SetEvents({At(t, Type::Down, screen), At(t + 0.05, Type::Up, screen)});
        Frames(8);
    }
    void TapObject(const char* name) {
        engine::Object* o = runtime->world().FindByName(name);
        ASSERT_NE(o, nullptr) << name;
        Tap(Centre(*o));
    }
    bool SceneIs(const std::string& name, float seconds) {
        return StepUntil([&] { return runtime->scenes().activeSceneName() == name; }, seconds);
    }

    // Breakout lost on purpose: each marble is dropped, then the finger holds the paddle at
    // the far side so the marble falls past it.
    void LoseBreakout() {
        for (int marble = 0; marble < 2; ++marble) {
            ASSERT_TRUE(StepUntil([&] {
                engine::Object* drop = runtime->world().FindByName("Drop");
                return drop && drop->activeInHierarchy();
            }, 5.0f));
            TapObject("Drop");
            Vec2 aside = Screen({1.3f, breakout::tuning::PADDLE_Y - 0.3f});
            double t = Now();
            script->SetEvents({At(t, Type::Down, aside), At(t + 2.5, Type::Up, aside)});
            Frames(180);
        }
    }

    // The maze chase lost on purpose: a touch starts each marble, then the missile catches it.
    void LoseMaze() {
        level::LevelState* game = level::LevelState::Of(*runtime);
        auto* c = dynamic_cast<maze_chase::MiniGame004Controller*>(game->levelController.get());
        ASSERT_NE(c, nullptr);
        for (int marble = 0; marble < 3 && !game->IsLevelComplete(); ++marble) {
            ASSERT_TRUE(StepUntil([&] { return c->playPhase() == maze_chase::MiniGame004Controller::PHASE_WAITING; }, 5.0f));
            Tap(Screen({0.0f, -1.9f}));
            ASSERT_TRUE(StepUntil([&] { return c->playPhase() != maze_chase::MiniGame004Controller::PHASE_PLAYING; }, 180.0f));
        }
    }
    // Pinball lost on purpose: each marble is shot with the plunger and drains past flippers
    // nobody works.
    void LosePinball() {
        level::LevelState* game = level::LevelState::Of(*runtime);
        for (int marble = 0; marble < 3 && !game->IsLevelComplete(); ++marble) {
            Frames(60);
            Vec2 from = Screen({1.4f, -1.1f}), to = Screen({1.4f, -1.3f});
            double t = Now();
            script->SetEvents({At(t, Type::Down, from), At(t + 0.1, Type::Move, to), At(t + 0.3, Type::Up, to)});
            auto* c = dynamic_cast<pinball::MiniGame008Controller*>(game->levelController.get());
            int remaining = c->GetBallsRemaining();
            ASSERT_TRUE(StepUntil([&] { return c->GetBallsRemaining() < remaining || game->IsLevelComplete(); }, 180.0f));
        }
    }
    // The coin gutter played to its end: Go tapped drop after drop until three marbles met a
    // missile.
    void LoseCoinGutter() {
        level::LevelState* game = level::LevelState::Of(*runtime);
        for (int drop = 0; drop < 400 && !game->IsLevelComplete(); ++drop) {
            ASSERT_TRUE(StepUntil([&] {
                engine::Object* go = runtime->world().FindByName("Go");
                return (go && go->activeInHierarchy()) || game->IsLevelComplete();
            }, 10.0f));
            if (game->IsLevelComplete()) break;
            TapObject("Go");
            ASSERT_TRUE(StepUntil([&] { return !game->IsRunning(); }, 30.0f));
        }
    }
    // The marble strike played to its end by touch: each shot aimed by a press at a random
    // place on the aim slider and struck by a drag up the power slider, until missiles have
    // taken three marbles (a missile that took one comes back only once the coins are cleared).
    void LoseMarbleStrike() {
        level::LevelState* game = level::LevelState::Of(*runtime);
        auto* c = dynamic_cast<marble_strike::MiniGame002Controller*>(game->levelController.get());
        ASSERT_NE(c, nullptr);
        engine::Object* aim = runtime->world().FindByName("DirectionSlider");
        engine::Object* power = runtime->world().FindByName("ForceSlider");
        ASSERT_TRUE(aim && power);
        std::mt19937 random(7);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int strike = 0; strike < 1500 && !game->IsLevelComplete(); ++strike) {
            ASSERT_TRUE(StepUntil([&] { return c->ControlsShown() || game->IsLevelComplete(); }, 20.0f));
            if (game->IsLevelComplete()) break;
            engine::Rect a = aim->GetComponent<engine::ui::RectTransform>()->ScreenRect();
            engine::Rect p = power->GetComponent<engine::ui::RectTransform>()->ScreenRect();
            Vec2 aimAt{a.x + a.width * unit(random), a.center().y};
            Vec2 from{p.x + 4.0f, p.center().y}, to{p.x + p.width * (0.3f + 0.7f * unit(random)), p.center().y};
            double t = Now();
            script->SetEvents({At(t, Type::Down, aimAt), At(t + 0.05, Type::Up, aimAt), At(t + 0.1, Type::Down, from),
                               At(t + 0.2, Type::Move, to), At(t + 0.3, Type::Up, to)});
            Frames(25);
        }
    }
    // The card match lost on purpose: two cards that never match, tapped move after move.
    void LoseCardMatch() {
        level::LevelState* game = level::LevelState::Of(*runtime);
        auto* c = dynamic_cast<card_match::MiniGame005Controller*>(game->levelController.get());
        ASSERT_NE(c, nullptr);
        int second = 1;
        while (c->rules().Face(0).Matches(c->rules().Face(second))) ++second;
        for (int move = 0; move < 25 && !game->IsLevelComplete(); ++move) {
            Tap(Centre(c->cardCollection()->CardAt(0)->object()));
            Tap(Centre(c->cardCollection()->CardAt(second)->object()));
            ASSERT_TRUE(StepUntil([&] { return !c->rules().IsRevealInProgress() || c->rules().IsComplete(); }, 3.0f));
        }
    }
    void Journey(const std::array<std::uint8_t, 4>& history, std::uint64_t seed, int& drawnOut);
    ScriptedInput* script = nullptr;
};

// Plays the journey with the spin history preset (most recent first); answers the minigame
// drawn in `drawnOut`, 0 when a step failed.
void TokenWorkflow::Journey(const std::array<std::uint8_t, 4>& history, std::uint64_t seed, int& drawnOut) {
    drawnOut = 0;
    runtime->random().Seed(seed);
    runtime->scenes().LoadSceneAsync("Level.001");
    ASSERT_TRUE(SceneIs("Level.001", 1.0f));
    for (int i = 3; i >= 0; --i) Store().StoreMinigameTokenSpinResult(history[static_cast<std::size_t>(i)]);
    Frames(3);
    level::LevelState* state = level::LevelState::Of(*runtime);
    auto* screen = dynamic_cast<level::LevelUI*>(&state->GetLevelScreen());
    ASSERT_NE(screen, nullptr);
    // Level 1's introduction window closed first.
    if (auto* tutorial = runtime->world().FindObjectOfType<level::TutorialOneCup001>();
        tutorial && tutorial->Modal1a && tutorial->Modal1a->activeInHierarchy()) {
        std::function<engine::Object*(engine::Object&)> close = [&](engine::Object& o) -> engine::Object* {
            if (o.name() == "Close") return &o;
            for (std::size_t i = 0; i < o.childCount(); ++i)
                if (engine::Object* found = close(*o.GetChild(i))) return found;
            return nullptr;
        };
        engine::Object* button = close(*tutorial->Modal1a);
        ASSERT_NE(button, nullptr);
        Frames(30);  // the window has popped up
        Tap(Centre(*button));
    }
    // Level 1 solved: its one switch dragged onto the point, then Go.
    Vec2 slot = Centre(screen->inventorySlots[0]->object());
    engine::Object* point = runtime->world().FindWithTag(level::Attachment::TAG);
    Vec2 target = state->GetMainCamera()->WorldToScreenPoint(point->transform().position().xy());
    target.y = 1280.0f - target.y;
    slot.y = 1280.0f - slot.y;
    Vec2 go = Centre(screen->goButton->object());
    go.y = 1280.0f - go.y;
    auto Flip = [](Vec2 p) { return Vec2{p.x, 1280.0f - p.y}; };
    double t = Now();
    std::vector<ScriptedInput::Event> events = {At(t, Type::Down, Flip(slot))};
    for (int i = 1; i <= 20; ++i)
        events.push_back(At(t + i / 60.0, Type::Move, Flip(Vec2::Lerp(slot, target, i / 20.0f))));
    events.push_back(At(t + 0.5, Type::Up, Flip(target)));
    events.push_back(At(t + 0.8, Type::Down, Flip(go)));
    events.push_back(At(t + 0.85, Type::Up, Flip(go)));
    script->SetEvents(events);
    bool shown = StepUntil([&] { return screen->minigameTokenAwardedModal &&
                                        screen->minigameTokenAwardedModal->activeSelf(); }, 15.0f);
    ASSERT_TRUE(shown);
    EXPECT_EQ(Store().GetNumMinigameTokens(), 1u);

    Frames(60);  // the window pops up
    // The token window's Play: the spin takes the token and lands on a minigame.
    TapObject("PlayMinigame");
    ASSERT_TRUE(SceneIs("Menu.MinigameTokenSpin", 1.0f));
    EXPECT_TRUE(Global().IsMinigameTokenWorkflowActive());
    EXPECT_EQ(Global().GetMinigameTokenUsedFromLevel(), 1);
    EXPECT_EQ(Store().GetNumMinigameTokens(), 0u);
    EXPECT_EQ(Store().GetMinigameTokensUsed(), 1u);
    int drawn = Store().GetMinigameTokenSpinResult(0);
    ASSERT_GE(drawn, 1);
    ASSERT_LE(drawn, 8);
    std::printf("the spin drew minigame %d\n", drawn);
    std::string minigame = Global().GetMiniGameNameFromMiniGameNum(drawn);
    ASSERT_TRUE(StepUntil([&] {
        const std::string& now = runtime->scenes().activeSceneName();
        return now == minigame || now == app::COMING_SOON_SCENE;
    }, 10.0f));

    std::uint32_t score = 0;
    if (runtime->scenes().activeSceneName() == minigame) {
        Frames(3);
        if (drawn == 1) LoseCoinGutter();
        if (drawn == 2) LoseMarbleStrike();
        if (drawn == 3) LoseBreakout();
        if (drawn == 4) LoseMaze();
        if (drawn == 5) LoseCardMatch();
        if (drawn == 8) LosePinball();
        level::LevelState* game = level::LevelState::Of(*runtime);
        ASSERT_TRUE(StepUntil([&] { return game->IsLevelCompleteWindowShown(); }, 5.0f));
        score = game->GetCoinsEarned();
        auto* gameScreen = dynamic_cast<level::LevelUI*>(&game->GetLevelScreen());
        ASSERT_TRUE(StepUntil([&] { return gameScreen->continueAfterMinigameTokenButton->object().activeInHierarchy(); }, 5.0f));
        EXPECT_FALSE(gameScreen->keepPlayingButton->object().activeInHierarchy());
        // A score worth a first medal brings up the medal window over it: closed first.
        Frames(60);
        if (gameScreen->medalAwardedModal && gameScreen->medalAwardedModal->activeInHierarchy()) {
            Tap(Centre(gameScreen->medalContinueButton->object()));
            ASSERT_TRUE(StepUntil([&] { return !gameScreen->IsMedalAwardInProgress(); }, 5.0f));
            Frames(30);
        }
        Tap(Centre(gameScreen->continueAfterMinigameTokenButton->object()));
        // Enough coins for a theme: its showcase comes first, and "No thanks" goes on.
        if (SceneIs(app::scenes::THEME_SHOWCASE, 1.0f)) {
            Frames(30);
            TapObject("NoThanks");
        }
    } else {
        Frames(10);  // the screen settles before the finger goes down
        TapObject("Back");
    }
    ASSERT_TRUE(SceneIs("Level.002", 2.0f));
    EXPECT_FALSE(Global().IsMinigameTokenWorkflowActive());
    EXPECT_EQ(runtime->time().targetFrameRate(), 30);

    Global().FinishSaving();
    engine::platform::Storage storage(data.path());
    save::PersistentStateSaverV1 saved(false, storage, [] { return 0.5f; });
    EXPECT_TRUE(saved.IsLevelComplete(1));
    EXPECT_EQ(saved.GetNumMinigameTokens(), 0u);
    EXPECT_EQ(saved.GetMinigameTokensUsed(), 1u);
    EXPECT_EQ(saved.GetMinigameTokenSpinResult(0), drawn);
    EXPECT_EQ(saved.GetMinigameHiScore(drawn), score);
    EXPECT_NE(saved.GetMinigameTokenSpinResult(1), drawn) << "a spin never repeats the last four";
    drawnOut = drawn;
}

TEST_F(TokenWorkflow, FromAFirstCompletionThroughTheSpinToTheNextLevel) {
    // Histories that leave different candidates, so both a built minigame and one still on
    // the coming-soon screen are met.
    const std::array<std::uint8_t, 4> histories[] = {
        {1, 2, 4, 5}, {6, 7, 8, 1}, {2, 4, 5, 6}, {1, 5, 6, 7}, {0, 0, 0, 0}, {4, 5, 6, 7},
        {1, 2, 3, 5}, {3, 5, 6, 7}, {1, 2, 3, 4}, {2, 3, 5, 6}};
    std::set<int> drawn;
    std::uint64_t seed = 1;
    for (const auto& history : histories) {
        TearDown();
        SetUp();
        int n = 0;
        Journey(history, seed++, n);
        ASSERT_NE(n, 0);
        drawn.insert(n);
    }
    EXPECT_TRUE(drawn.count(3)) << "breakout was never drawn";
    EXPECT_TRUE(drawn.count(4)) << "the maze was never drawn";
    EXPECT_TRUE(drawn.count(8)) << "pinball was never drawn";
    EXPECT_GT(drawn.size(), 1u);
}

TEST_F(TokenWorkflow, TheSpinCanLeadToTheCalmGamesAndOnToTheNextLevel) {
    // Seeds are tried until the spin draws the wanted game, whose game the journey then plays
    // out by touch: with 1 to 4 drawn last the card match is among 5 to 8, with 5 to 8 the
    // coin gutter among 1 to 4, with 1, 5, 6, 7 the marble strike among 2, 3, 4, 8.
    const struct {
        std::array<std::uint8_t, 4> history;
        int wanted;
    } cases[] = {{{1, 2, 3, 4}, 5}, {{5, 6, 7, 8}, 1}, {{1, 5, 6, 7}, 2}};
    for (const auto& c : cases) {
        bool reached = false;
        for (std::uint64_t seed = 1; seed <= 16 && !reached; ++seed) {
            TearDown();
            SetUp();
            int n = 0;
            Journey(c.history, seed, n);
            ASSERT_NE(n, 0);
            reached = n == c.wanted;
        }
        EXPECT_TRUE(reached) << "minigame " << c.wanted << " was never drawn";
    }
}

}  // namespace
}  // namespace minigames::test
