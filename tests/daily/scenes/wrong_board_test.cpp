// A board scene opened on an index that holds no board of its kind (the catalogue replaced
// since the calendar was drawn, or no index chosen) sends the player back to the daily puzzle
// menu: for both scenes, with the other kind's index, an index past the catalogue and none.
#include "tests/daily/scenes/board_scene_fixture.h"

namespace daily::test {
namespace {

class WrongBoard : public BoardSceneFixture {};

TEST_F(WrongBoard, LeadsBackToTheDailyPuzzleMenu) {
    const std::uint16_t hop = FirstOfType(DailyPuzzlePersistentStateSaverV1::DAILY_PUZZLE_HOP_V1);
    const std::uint16_t stacker =
        FirstOfType(DailyPuzzlePersistentStateSaverV1::DAILY_PUZZLE_STACKS_V1);
    const struct {
        const char* scene;
        std::uint16_t index;
    } cases[] = {
        {app::scenes::PEG_JUMP_DAILY_PUZZLE, stacker},
        {app::scenes::STACKER_DAILY_PUZZLE, hop},
        {app::scenes::PEG_JUMP_DAILY_PUZZLE, DAYS},
        {app::scenes::STACKER_DAILY_PUZZLE, 0xFFFF},
    };
    // The menu counts its visits: each case must build it once more.
    int menuVisits = 0;
    runtime->scenes().Register(app::scenes::DAILY_PUZZLE_MENU, [&](engine::World& world) {
        ++menuVisits;
        world.CreateObject("DailyPuzzleMenu");
    });
    int expected = 0;
    for (const auto& c : cases) {
        Global().SetDailyPuzzleIndex(c.index);
        runtime->scenes().LoadSceneAsync(c.scene);
        ++expected;
        EXPECT_TRUE(StepUntil([&] { return menuVisits == expected; }, 0.5f))
            << c.scene << " at " << c.index;
        EXPECT_EQ(ActiveScene(), app::scenes::DAILY_PUZZLE_MENU);
    }
    // A board of the right kind stays.
    Open(hop, app::scenes::PEG_JUMP_DAILY_PUZZLE);
    Frames(10);
    EXPECT_EQ(ActiveScene(), app::scenes::PEG_JUMP_DAILY_PUZZLE);
    EXPECT_EQ(menuVisits, expected);
}

}  // namespace
}  // namespace daily::test
