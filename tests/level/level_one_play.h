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
#include "level/tutorials/tutorial_one_cup_001.h"
#include "menus/first_tutorial.h"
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

    // What the player was shown on the way: the first-start slides (how many), and level 1's
    // hints in the order they came up ("Modal2" drag, "Modal3" flip, "Modal4" run).
    int firstStartSlidesSeen = 0;
    std::vector<std::string> levelOneHints;

    // The object of that name at or below `root`, or null.
    static engine::Object* FindBelow(engine::Object& root, const std::string& name) {
        if (root.name() == name) return &root;
        for (engine::Object* child : root.children()) {
            if (engine::Object* found = FindBelow(*child, name)) return found;
        }
        return nullptr;
    }
    // A tap on the middle of an object, once its window has popped up; then a few frames.
    void Tap(ScriptedInput& script, engine::Object& o) {
        Frames(30);
        Vec2 p = Center(o);
        double t = runtime->time().unscaledTime() + 0.05;
        script.SetEvents({At(t, ScriptedInput::Type::Down, p), At(t + 0.05, ScriptedInput::Type::Up, p)});
        Frames(12);
    }
    // The first-start slides, when they show: Next on each, then Agree.
    void FollowFirstStartSlides(ScriptedInput& script) {
        engine::Object* overlay = runtime->world().FindByName("FirstTutorial");
        if (!overlay || !overlay->activeInHierarchy()) return;
        auto* slides = overlay->GetComponent<menus::FirstTutorial>();
        ASSERT_NE(slides, nullptr);
        for (std::size_t i = 0; i < slides->objectsToShow.size() && !slides->HasAgreed(); ++i) {
            engine::Object* slide = slides->objectsToShow[static_cast<std::size_t>(slides->currentObjectIndex)];
            ASSERT_TRUE(slide->activeSelf());
            ++firstStartSlidesSeen;
            engine::Object* button = FindBelow(*slide, "Next");
            if (!button) button = FindBelow(*slide, "Agree");
            ASSERT_NE(button, nullptr);
            Tap(script, *button);
        }
        ASSERT_TRUE(slides->HasAgreed());
    }
    void NoteLevelOneHints(const TutorialOneCup001* tutorial) {
        if (!tutorial) return;
        for (auto [o, name] : {std::pair{tutorial->Modal2, "Modal2"}, std::pair{tutorial->Modal3, "Modal3"},
                               std::pair{tutorial->Modal4, "Modal4"}}) {
            if (o && o->activeSelf() && (levelOneHints.empty() || levelOneHints.back() != name))
                levelOneHints.push_back(name);
        }
    }

    // From the main menu (through the first-start slides and level 1's introduction when they
    // show, watching its hints): level 1's button, the switch dragged from its slot onto the point,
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
        FollowFirstStartSlides(*script);
        if (HasFatalFailure()) return;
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
        auto* tutorial = runtime->world().FindObjectOfType<TutorialOneCup001>();
        if (tutorial && tutorial->Modal1a && tutorial->Modal1a->activeInHierarchy()) {
            engine::Object* close = FindBelow(*tutorial->Modal1a, "Close");
            ASSERT_NE(close, nullptr);
            Tap(*script, *close);
            ASSERT_FALSE(tutorial->UIBlocker->activeSelf());
        }
        Frames(2);
        NoteLevelOneHints(tutorial);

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

        ASSERT_TRUE(StepUntil([&] {
            NoteLevelOneHints(tutorial);
            return state->IsCurrentlyRunning();
        }, 3.0f));
        Frames(2);
        NoteLevelOneHints(tutorial);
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
