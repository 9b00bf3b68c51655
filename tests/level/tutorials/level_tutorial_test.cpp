// The windows of levels 2, 11 and 21 and of the levels where a part kind first appears: shown
// once (their bit clear), holding the level while up, gone for good once closed.
#include <gtest/gtest.h>

#include <set>

#include "app/global_state.h"
#include "level/file/tutorial_kinds.h"
#include "level/tutorials/level_tutorial.h"
#include "level/tutorials/piece_demo.h"
#include "level/tutorials/tutorial_builder.h"
#include "save/persistent_state_saver_v1.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

// The slot of the store that keeps the tutorial flags as bits. The checks below pair it with one
// bit number per window.
constexpr int FLAGS = save::PersistentStateSaverV1::TUTORIAL_FLAG_INDEX;

// Each test calls Open first, which builds the scene and fills `state`. ExpectHeld reads `state`
// without a null check, so it must come after Open.
class LevelTutorialWindow : public LevelFixture {
protected:
    // Builds a level and returns its tutorial of type T. The application comes first because
    // Store() goes through GlobalState::instance, and the flag is set before the scene is built so
    // the tutorial starts with its bit already there. The default -1 leaves the store alone, since
    // 0 is a bit number too. The lookup passes true because a finished tutorial's object is
    // inactive and must still be found.
    template <class T>
    T* Open(const std::string& scene, std::vector<std::string> newKinds = {},
            int bitAlreadySet = -1) {
        EstablishApplication();
        if (bitAlreadySet >= 0)
            Store().SetFlag(FLAGS, static_cast<std::uint8_t>(bitAlreadySet), true);
        LevelSceneOptions options;
        options.withApplicationObject = false;
        state = BuildLevelScene(runtime->world(), Load(scene), options, {true, newKinds});
        Frames(40);
        return runtime->world().FindObjectOfType<T>(true);
    }
    static save::PersistentStateSaverV1& Store() {
        return app::GlobalState::instance->GetPersistentState();
    }
    // Progress and pulsing are expected to be opposites: with a window up the tutorial is in
    // progress and pulsing is not allowed, and after closing both turn round.
    void ExpectHeld(bool held) {
        EXPECT_EQ(state->IsTutorialInProgress(), held);
        EXPECT_EQ(state->IsPulsingAllowed(), !held);
    }
    LevelState* state = nullptr;
};

// Looking the tutorial up by its base type LevelTutorial lets one loop cover three levels whose
// windows are different classes. An ASSERT that fails ends the whole test, so the levels after it
// are not tried.
TEST_F(LevelTutorialWindow, EachFixedWindowShowsOnceWithItsDemonstrationAndSetsItsBit) {
    struct Case {
        const char* scene;
        int bit;
    };
    bool first = true;
    for (Case c : {Case{"Level.002", 2}, Case{"Level.011", 5}, Case{"Level.021", 7}}) {
        SCOPED_TRACE(c.scene);
        // The framework has already run SetUp for the first case and will run TearDown after the
        // last, so only the changes between cases are made by hand. Without them a later level
        // would start in the world and application of the one before.
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        LevelTutorial* tutorial = Open<LevelTutorial>(c.scene);
        ASSERT_NE(tutorial, nullptr);
        EXPECT_EQ(tutorial->flagBitNum, c.bit);
        EXPECT_TRUE(tutorial->IsShowing());
        EXPECT_TRUE(tutorial->UIBlocker->activeInHierarchy());
        ExpectHeld(true);
        ASSERT_NE(tutorial->pieceDemo.get(), nullptr);
        EXPECT_TRUE(tutorial->pieceDemo.get()->started);
        tutorial->CloseModal1();
        Frames(2);
        EXPECT_FALSE(tutorial->UIBlocker->activeInHierarchy());
        EXPECT_EQ(runtime->world().FindObjectOfType<PieceDemo>(), nullptr);
        ExpectHeld(false);
        EXPECT_TRUE(Store().GetFlag(FLAGS, static_cast<std::uint8_t>(c.bit)));
    }
}

TEST_F(LevelTutorialWindow, ADoneTutorialHidesItselfAndDestroysItsDemonstration) {
    // The bit is set before the level is built, so the window has to stay down from the start and
    // not merely close early.
    LevelTutorial* tutorial = Open<LevelTutorial>("Level.002", {}, TutorialOneCup002::FLAG_BIT);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->IsShowing());
    EXPECT_FALSE(tutorial->object().activeInHierarchy());
    EXPECT_EQ(runtime->world().FindObjectOfType<PieceDemo>(), nullptr);
    ExpectHeld(false);
}

// Moving on to the second window takes down the first without finishing the tutorial: the level
// stays held and the bit stays clear until CloseModal2.
TEST_F(LevelTutorialWindow, LevelElevensSecondWindowClosesItToo) {
    auto* tutorial = Open<TutorialOneCup011>("Level.011");
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(tutorial->Modal2, nullptr);
    EXPECT_FALSE(tutorial->Modal2->activeSelf());
    tutorial->ShowModal2();
    Frames(2);
    EXPECT_TRUE(tutorial->Modal2->activeInHierarchy());
    EXPECT_FALSE(tutorial->UIBlocker->activeSelf());
    ExpectHeld(true);  // the other window is still a tutorial
    EXPECT_FALSE(Store().GetFlag(FLAGS, TutorialOneCup011::FLAG_BIT));
    tutorial->CloseModal2();
    Frames(2);
    EXPECT_FALSE(tutorial->Modal2->activeSelf());
    ExpectHeld(false);
    EXPECT_TRUE(Store().GetFlag(FLAGS, TutorialOneCup011::FLAG_BIT));
}

TEST_F(LevelTutorialWindow, ANewKindGetsAWindowWithTheBitItOwns) {
    auto* tutorial = Open<TutorialSimpleBlockingModal>("Level.007", {"Trap"});
    ASSERT_NE(tutorial, nullptr);
    const NewKindTutorial* entry = FindNewKindTutorial("Trap");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(tutorial->flagBitNum, entry->bit);
    EXPECT_TRUE(tutorial->IsShowing());
    ExpectHeld(true);
    // No frames run after this call, so the bit and the release of the level must both be there as
    // soon as CloseModal1 returns.
    tutorial->CloseModal1();
    EXPECT_TRUE(Store().GetFlag(FLAGS, entry->bit));
    ExpectHeld(false);
}

TEST(TutorialKinds, EveryWindowOwnsAFreeBitOfItsOwn) {
    // The bits the save map gives to named tutorials.
    const std::set<int> taken = {0, 1, 2, 5, 7, 10, 12, 14, 15, 16, 18, 19};
    // Bits met so far. Inserting one a second time gives false in `second`, which is how two kinds
    // sharing a bit are caught.
    std::set<int> used;
    for (const NewKindTutorial& entry : NewKindTutorials()) {
        SCOPED_TRACE(entry.kind);
        EXPECT_LT(entry.bit, 32);
        EXPECT_EQ(taken.count(entry.bit), 0u);
        EXPECT_TRUE(used.insert(entry.bit).second) << "bit given twice";
    }
}

TEST(TutorialKinds, AKindIsNewOnlyInTheLowestNumberedLevelThatShowsIt) {
    // Makes a level file with only the fields this test sets: its number, its part types and its
    // initial redirector count.
    auto level = [](int num, std::vector<std::string> parts, int redirectors = 0) {
        LevelFile f;
        f.levelNum = num;
        f.initialRedirectorCount = redirectors;
        for (auto& type : parts) {
            PartSpec p;
            p.type = type;
            f.parts.push_back(p);
        }
        return f;
    };
    // Files in name order, not number order: the two-cups level 31 comes first.
    std::vector<LevelFile> files = {level(31, {"Trap", "Jewel"}), level(7, {"Trap"}),
                                    level(5, {}, 1), level(9, {"Redirector", "Plus"})};
    // Trap is in levels 31 and 7 and goes to 7, though 31 comes first in the list. Level 5 has no
    // parts, but its redirector count of 1 makes it the first to show a Redirector, which leaves
    // level 9 with only Plus.
    auto firsts = FirstAppearances(files);
    EXPECT_EQ(firsts[5], (std::vector<std::string>{"Redirector"}));
    EXPECT_EQ(firsts[7], (std::vector<std::string>{"Trap"}));
    EXPECT_EQ(firsts[9], (std::vector<std::string>{"Plus"}));
    EXPECT_EQ(firsts[31], (std::vector<std::string>{"Jewel"}));
}

TEST(TutorialKinds, ShippedLevelsTeachEachKindOnce) {
    std::vector<LevelFile> files;
    for (const auto& path : ListLevelFiles(LevelsDir())) {
        auto file = LoadLevelFile(path);
        ASSERT_TRUE(file.has_value()) << path;
        files.push_back(*file);
    }
    std::map<std::string, int> taughtIn;
    for (const auto& [num, kinds] : FirstAppearances(files)) {
        for (const std::string& kind : kinds) {
            // Checked before the assignment below, which would otherwise overwrite the earlier
            // level and hide the repeat.
            EXPECT_EQ(taughtIn.count(kind), 0u) << kind;
            taughtIn[kind] = num;
        }
    }
    // The pieces of the first group each get their window in the group.
    for (const char* kind : {"Redirector", "Switch.OneSided", "Button", "Trap"}) {
        // This has to stop the test when a kind is missing: indexing the map on the next line
        // would insert 0 for it, and 0 passes the limit of 30.
        ASSERT_EQ(taughtIn.count(kind), 1u) << kind;
        EXPECT_LE(taughtIn[kind], 30) << kind;
    }
}

}  // namespace
}  // namespace level::test
