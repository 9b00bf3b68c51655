#pragma once

#include <algorithm>
#include <cstdio>
#include <functional>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "level/rules/level_state.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigames::test {

// A minigame scene played game after game under random input: a finished game is left a
// little later by loading the scene again. The figures compare the objects at the start of
// the second and the last game (nothing leaks from game to game) and the most seen at once.
class SoakingFixture : public MinigameFixture {
protected:
    struct SoakFigures {
        int games = 0;  // finished
        int objectsAtSecondStart = 0, objectsAtLastStart = 0, maxObjects = 0;
    };
    // `poke` gives one frame's random input (and may step frames itself).
    SoakFigures Soak(const char* scene, float minutes, const std::function<void()>& poke) {
        SoakFigures f;
        runtime->scenes().LoadSceneAsync(scene);
        Frames(3);
        double end = runtime->time().unscaledTime() + minutes * 60.0;
        while (runtime->time().unscaledTime() < end) {
            level::LevelState* state = level::LevelState::Of(*runtime);
            if (state && state->IsLevelComplete()) {
                Frames(40);
                runtime->scenes().LoadSceneAsync(scene);
                Frames(3);
                int objects = static_cast<int>(runtime->world().objectCount());
                if (++f.games == 1) f.objectsAtSecondStart = objects;
                f.objectsAtLastStart = objects;
                continue;
            }
            poke();
            Frames(1);
            f.maxObjects = std::max(f.maxObjects, static_cast<int>(runtime->world().objectCount()));
        }
        std::printf("%s soak: %d games; objects at the start of game 2 / last: %d / %d (at most %d)\n", scene,
                    f.games + 1, f.objectsAtSecondStart, f.objectsAtLastStart, f.maxObjects);
        return f;
    }
};

}  // namespace minigames::test
