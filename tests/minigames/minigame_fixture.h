#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/input/input.h"
#include "engine/input/key.h"
#include "engine/ui/rect_transform.h"
#include "level/rules/level_state.h"
#include "minigames/hub/minigame_frame.h"
#include "tests/level/level_fixture.h"

namespace minigames::test {

// The level fixture (headless runtime, null renderer, temporary data folder, small test
// themes, sound log) with the helpers the minigame scenes need: keys and touches in world
// units through the scene's camera.
class MinigameFixture : public level::test::LevelFixture {
protected:
    level::LevelState& State() { return *level::LevelState::Of(*runtime); }
    void Key(engine::input::Key key, bool down) {
        down ? input->KeyDown(key) : input->KeyUp(key);
    }
    // A key pressed for one frame.
    void Press(engine::input::Key key) {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(1);
    }
    engine::Vec2 Screen(engine::Vec2 world) { return ScreenOf(State(), world); }
    static engine::Vec2 Centre(engine::Object& o) {
        return o.GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
    }
};

}  // namespace minigames::test
