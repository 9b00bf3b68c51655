#pragma once

// Level 1 played the way a player plays it, driven only by scripted touches; shared by the
// tests that follow a whole visit (the save file, the analytics a visit sends).
#include <gtest/gtest.h>

#include "engine/input/scripted_input.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "level/parts/attachment.h"
#include "level/screen/inventory_item.h"
#include "level/screen/level_ui.h"
#include "level/screen/run_controls.h"
#include "level/parts/track_component.h"
#include "menus/menu_scenes.h"
#include "tests/level/level_fixture.h"

namespace level::test {

using engine::Vec2;
using engine::input::ScriptedInput;

class LevelOnePlay : public LevelFixture {
protected:
    // Script coordinates are screenshot pixels: origin top-left, y down.
    static Vec2 ScriptPoint(Vec2 screen) { return {screen.x, 1280.0f - screen.y}; }
    static ScriptedInput::Event At(double t, ScriptedInput::Type type, Vec2 screen) {
        ScriptedInput::Event e;
        e.t = t;
        e.type = type;
        e.position = ScriptPoint(screen);
        e.hasPosition = true;
        return e;
    }
    static Vec2 Center(engine::Object& o) {
        return o.GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
    }

    // From the main menu: level 1's button, the switch dragged from its slot onto the point,
    // Go, the completion window with three stars, the token modal put off, Next, until
    // "Level.002" is the active scene. Fails the test (fatally) where a step does not happen.
    void PlayLevelOneToTheNextLevel() {
        ASSERT_GE(RegisterLevelScenes(runtime->scenes(), LevelsDir()), 16);
        menus::RegisterMenuScenes(runtime->scenes());
        auto* script = new ScriptedInput();
        input->AddSource(std::unique_ptr<ScriptedInput>(script));
        runtime->scenes().LoadSceneAsync("Menu.Main");
        Frames(3);
        ASSERT_EQ(runtime->scenes().activeSceneName(), "Menu.Main");
        engine::Object* levelButton = runtime->world().FindByName("Level 1");
        ASSERT_NE(levelButton, nullptr);
        Vec2 tile = Center(*levelButton);
        double t0 = runtime->time().unscaledTime() + 0.05;
        script->SetEvents({At(t0, ScriptedInput::Type::Down, tile),
                           At(t0 + 0.05, ScriptedInput::Type::Up, tile)});
        ASSERT_TRUE(
            StepUntil([&] { return runtime->scenes().activeSceneName() == "Level.001"; }, 2.0f));
        Frames(3);
        LevelState* state = LevelState::Of(*runtime);
        ASSERT_NE(state, nullptr);
        auto* screen = dynamic_cast<LevelUI*>(&state->GetLevelScreen());
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->inventorySlots.size(), 1u);

        // Drag from the slot to the attachment point, then press Go.
        Vec2 slot = Center(screen->inventorySlots[0]->object());
        engine::Object* point = runtime->world().FindWithTag(Attachment::TAG);
        Vec2 target =
            state->GetMainCamera()->WorldToScreenPoint(point->transform().position().xy());
        Vec2 go = Center(screen->goButton->object());
        double t = runtime->time().unscaledTime() + 0.1;
        std::vector<ScriptedInput::Event> events = {At(t, ScriptedInput::Type::Down, slot)};
        for (int i = 1; i <= 20; ++i) {
            events.push_back(
                At(t + i / 60.0, ScriptedInput::Type::Move, Vec2::Lerp(slot, target, i / 20.0f)));
        }
        events.push_back(At(t + 0.5, ScriptedInput::Type::Up, target));
        events.push_back(At(t + 0.8, ScriptedInput::Type::Down, go));
        events.push_back(At(t + 0.85, ScriptedInput::Type::Up, go));
        script->SetEvents(events);

        ASSERT_TRUE(StepUntil([&] { return state->IsCurrentlyRunning(); }, 3.0f));
        auto* piece = runtime->world().FindObjectOfType<TrackComponent>();
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->IsBoundToAttachment(point->GetComponent<Attachment>()));
        EXPECT_EQ(state->GetInventory().CurrentTotalInventoryCount(), 0);

        ASSERT_TRUE(StepUntil([&] { return state->IsLevelCompleteWindowShown(); }, 10.0f));
        EXPECT_EQ(state->GetStarsCollected(), 3);
        EXPECT_EQ(state->GetRunsUsed(), 1);
        Frames(90);  // the window slides in, the stars appear one after another
        for (engine::Object* star :
             {screen->completedStar, screen->firstRunStar, screen->fewestPiecesStar})
            EXPECT_TRUE(star->activeSelf());
        EXPECT_FALSE(screen->replayLevelButton->object().activeSelf());  // nothing left to improve

        // The first completion left a minigame token: its modal covers the window until the
        // player puts it off.
        ASSERT_TRUE(screen->minigameTokenAwardedModal->activeSelf());
        Vec2 later = Center(screen->minigameTokenLaterButton->object());
        Vec2 next = Center(screen->nextLevelButton->object());
        double now = runtime->time().unscaledTime() + 0.05;
        script->SetEvents({At(now, ScriptedInput::Type::Down, later),
                           At(now + 0.05, ScriptedInput::Type::Up, later),
                           At(now + 0.3, ScriptedInput::Type::Down, next),
                           At(now + 0.35, ScriptedInput::Type::Up, next)});
        ASSERT_TRUE(
            StepUntil([&] { return !screen->minigameTokenAwardedModal->activeSelf(); }, 1.0f));
        ASSERT_TRUE(
            StepUntil([&] { return runtime->scenes().activeSceneName() == "Level.002"; }, 2.0f));
    }
};

}  // namespace level::test
