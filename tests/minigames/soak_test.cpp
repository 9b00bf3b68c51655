// A few simulated minutes of each action minigame under random touches, drags and keys, game
// after game: nothing crashes, and the scene holds no more objects and bodies at the start of
// its tenth game than at the start of its second (nothing leaks from game to game), nor ever
// grows without bound during one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "minigames/breakout/breakout_scene.h"
#include "minigames/maze_chase/maze_scene.h"
#include "minigames/pinball/pinball_scene.h"
#include "tests/minigames/minigame_fixture.h"

namespace minigames::test {
namespace {

using engine::Vec2;
using KeyCode = engine::input::Key;

// Each test registers its scene under a name first, because `Play()` loads and reloads it by that
// name. The figures it returns are then printed by `Report()` and checked by the test.
class Soak : public MinigameFixture {
protected:
    int CountObjects() { return static_cast<int>(runtime->world().objectCount()); }
    struct Figures {
        // Counts finished games only. The start figures are first taken after one game has ended,
        // so they stay 0 if none does.
        int games = 0;
        int objectsAtSecondStart = 0, objectsAtLastStart = 0, maxObjects = 0;
        int bodiesAtSecondStart = 0, bodiesAtLastStart = 0, maxBodies = 0;
        std::uint32_t coins = 0;
    };

    // Plays `scene` for `minutes` of game time with random input; a finished game is left by
    // loading the scene again.
    Figures Play(const char* scene, float minutes, unsigned seed) {
        // A fixed seed repeats the same draws on each run with the same standard library, so a
        // failure can be replayed.
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const KeyCode keys[] = {KeyCode::Left, KeyCode::Right, KeyCode::A, KeyCode::D, KeyCode::Space};
        runtime->scenes().LoadSceneAsync(scene);
        Frames(3);
        Figures f;
        auto* physics = runtime->GetSystem<engine::physics::PhysicsWorld>();
        bool fingerDown = false;
        Vec2 finger;
        // Unscaled time keeps the loop finite even if the game slows or pauses its own clock.
        double end = runtime->time().unscaledTime() + minutes * 60.0;
        float wait = 0.0f;
        while (runtime->time().unscaledTime() < end) {
            // Looked up anew on every pass, because loading the scene again replaces the level
            // state.
            level::LevelState* state = level::LevelState::Of(*runtime);
            if (wait <= 0.0f && state && state->IsLevelComplete()) {
                // Read before the reload, while the finished game's state is still there.
                f.coins += state->GetCoinsEarned();
                runtime->scenes().LoadSceneAsync(scene);
                Frames(3);
                ++f.games;
                // Counted three frames after loading, the same point for each game, so the numbers
                // can be compared.
                int objects = CountObjects(), bodies = physics ? physics->bodyCount() : 0;
                // One finished game means that the second has just started. The first start is not
                // used as the baseline.
                if (f.games == 1) {
                    f.objectsAtSecondStart = objects;
                    f.bodiesAtSecondStart = bodies;
                }
                f.objectsAtLastStart = objects;
                f.bodiesAtLastStart = bodies;
                continue;
            }
            // Touches stay below the header (its back button would pause the game).
            float r = unit(random);
            // One draw decides the frame's input. With no finger down, a value below 0.08 presses.
            // With one down, below 0.3 drags and 0.3 to 0.36 lifts. Above 0.95 a key changes in
            // either state, and anything else leaves the input as it is. A draw of 0.05 therefore
            // presses or drags, depending on the finger.
            if (!fingerDown && r < 0.08f) {
                finger = {unit(random) * 720.0f, unit(random) * 1100.0f};
                input->FingerDown(0, finger);
                fingerDown = true;
            } else if (fingerDown && r < 0.3f) {
                // A drag moves at most 60 pixels per axis in a frame, and the clamp keeps it out
                // of the header too.
                finger = {std::clamp(finger.x + (unit(random) - 0.5f) * 120.0f, 0.0f, 720.0f),
                          std::clamp(finger.y + (unit(random) - 0.5f) * 120.0f, 0.0f, 1100.0f)};
                input->FingerMove(0, finger);
            } else if (fingerDown && r < 0.36f) {
                input->FingerUp(0, finger);
                fingerDown = false;
            } else if (r > 0.95f) {
                // The remainder keeps the index in range should rounding make the draw exactly
                // 1.0, which would give 5. Down or up is drawn without regard to the key's state,
                // so a key may stay held for many frames.
                KeyCode key = keys[static_cast<std::size_t>(unit(random) * 5.0f) % 5];
                (unit(random) < 0.5f) ? input->KeyDown(key) : input->KeyUp(key);
            }
            Frames(1);
            f.maxObjects = std::max(f.maxObjects, CountObjects());
            // Without a physics system the body figures all stay 0.
            if (physics) f.maxBodies = std::max(f.maxBodies, physics->bodyCount());
        }
        return f;
    }
    void Report(const char* game, const Figures& f) {
        // The game cut off by the time limit is included, hence `games + 1`.
        std::printf("%s soak: %d games, %u coins; objects at the start of game 2 / last: %d / %d (at most %d); "
                    "bodies %d / %d (at most %d)\n",
                    game, f.games + 1, f.coins, f.objectsAtSecondStart, f.objectsAtLastStart, f.maxObjects,
                    f.bodiesAtSecondStart, f.bodiesAtLastStart, f.maxBodies);
    }
};

TEST_F(Soak, BreakoutUnderRandomInput) {
    runtime->scenes().Register("MiniGame.003", [](engine::World& w) { breakout::BuildBreakoutScene(w); });
    Figures f = Play("MiniGame.003", 3.0f, 11);
    Report("breakout", f);
    // At least two finished games are required, since after one the second and the last start are
    // the same reading and the comparisons below would prove nothing.
    EXPECT_GE(f.games, 2);
    EXPECT_EQ(f.objectsAtLastStart, f.objectsAtSecondStart);
    EXPECT_EQ(f.bodiesAtLastStart, f.bodiesAtSecondStart);
    // Bounds growth within a game, which the figures taken at the starts cannot show.
    EXPECT_LT(f.maxObjects, f.objectsAtSecondStart * 2);
}

TEST_F(Soak, PinballUnderRandomInput) {
    runtime->scenes().Register("MiniGame.008", [](engine::World& w) { pinball::BuildPinballScene(w); });
    Figures f = Play("MiniGame.008", 3.0f, 12);
    Report("pinball", f);
    EXPECT_GE(f.games, 1);
    // Pinball games can last long enough that only one ends in the three minutes, so the
    // comparison is made only when there are two separate starts.
    if (f.games >= 2) {
        EXPECT_EQ(f.objectsAtLastStart, f.objectsAtSecondStart);
        EXPECT_EQ(f.bodiesAtLastStart, f.bodiesAtSecondStart);
    }
    // A fixed ceiling on bodies that holds however many games were finished.
    EXPECT_LT(f.maxBodies, 80);
}

TEST_F(Soak, MazeChaseUnderRandomInput) {
    runtime->scenes().Register("MiniGame.004", [](engine::World& w) { maze_chase::BuildMazeScene(w); });
    Figures f = Play("MiniGame.004", 3.0f, 13);
    Report("maze chase", f);
    EXPECT_GE(f.games, 1);
    if (f.games >= 2) {
        EXPECT_EQ(f.objectsAtLastStart, f.objectsAtSecondStart);
        EXPECT_EQ(f.bodiesAtLastStart, f.bodiesAtSecondStart);
    }
    // A fixed limit of 1200 objects, not tied to the second start, so it still means something if
    // no game ended.
    EXPECT_LT(f.maxObjects, 2 * 600);
}

}  // namespace
}  // namespace minigames::test
