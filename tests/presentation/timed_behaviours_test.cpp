/*
 * Runs components that act as time passes and checks them shortly before and shortly after the
 * moment they should act. Run turns seconds into whole frames of 1/60 s, so the waits leave a
 * margin on each side of a threshold. Setting the time scale to zero tells apart what counts game
 * time, such as the delayed destruction, from what goes on during a pause, such as the ellipsis.
 * The animation offsets depend on an order of calls instead: they are set while the scene is being
 * built and read after it has started.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "presentation/alternate_active.h"
#include "presentation/animator_start_offset.h"
#include "presentation/destroy_on_delay.h"
#include "presentation/loading_icon_image.h"
#include "presentation/pending_ellipsis.h"
#include "tests/presentation/presentation_fixture.h"

namespace presentation::test {
namespace {

using TimedBehaviourTest = PresentationTest;

// Reads each object's own active flag in list order, so that one comparison covers both who is
// shown and who is not.
std::vector<bool> Shown(const std::vector<engine::Object*>& objects) {
    std::vector<bool> out;
    for (auto* o : objects) out.push_back(o->activeSelf());
    return out;
}

TEST_F(TimedBehaviourTest, AlternatingObjectsTakeTurnsFromTheFirst) {
    std::vector<engine::Object*> hints;
    engine::Object* holder = world().CreateObject("Hints");
    // The component sits on a holder outside its own list, which therefore stays active while the
    // hints are switched on and off.
    auto* alternate = holder->AddComponent<AlternateActive>();
    for (int i = 0; i < 3; ++i) {
        hints.push_back(world().CreateObject("Hint" + std::to_string(i)));
        alternate->AddObject(hints.back());
    }
    alternate->displayTime = 1.0f;
    Frame();
    EXPECT_EQ(Shown(hints), (std::vector<bool>{true, false, false}));
    // With the first frame this makes 55 frames, short of the 60 in one second. The 12 that follow
    // bring it to 67, just past the first change, and each later second passes one more.
    Run(0.9f);
    EXPECT_EQ(Shown(hints), (std::vector<bool>{true, false, false}));
    Run(0.2f);
    EXPECT_EQ(Shown(hints), (std::vector<bool>{false, true, false}));
    Run(1.0f);
    EXPECT_EQ(Shown(hints), (std::vector<bool>{false, false, true}));
    Run(1.0f);
    EXPECT_EQ(Shown(hints), (std::vector<bool>{true, false, false}));  // round again
}

TEST_F(TimedBehaviourTest, ASingleAlternatingObjectStaysShown) {
    engine::Object* only = world().CreateObject("Only");
    // Starts hidden, so that being shown is the component's doing.
    only->SetActive(false);
    auto* alternate = world().CreateObject("Holder")->AddComponent<AlternateActive>();
    alternate->AddObject(only);
    alternate->displayTime = 0.25f;
    // The 1.2 s in all pass the display time of 0.25 s four times. With one object the next in
    // turn is the same one, and it must not be left switched off.
    for (int i = 0; i < 12; ++i) {
        Run(0.1f);
        EXPECT_TRUE(only->activeSelf()) << i;
    }
    // An empty list shows nothing and minds nothing.
    world().CreateObject("Empty")->AddComponent<AlternateActive>();
    Run(1.0f);
}

TEST_F(TimedBehaviourTest, DestroyedAfterItsDelayOfGameTime) {
    engine::Object* burst = world().CreateObject("Burst");
    burst->AddComponent<DestroyOnDelay>()->seconds = 1.0f;
    // 54 frames of the 60 that make up the delay. The 12 stepped after the pause carry it past the
    // end, while the 2 s of pause would have ended it long before if they counted.
    Run(0.9f);
    EXPECT_NE(world().FindByName("Burst"), nullptr);
    runtime.time().SetTimeScale(0.0f);  // paused: the delay does not run down
    Run(2.0f);
    EXPECT_NE(world().FindByName("Burst"), nullptr);
    runtime.time().SetTimeScale(1.0f);
    Run(0.2f);
    EXPECT_EQ(world().FindByName("Burst"), nullptr);
}

TEST_F(TimedBehaviourTest, EllipsisWalksItsDimDotLeftToRight) {
    engine::Object* o = world().CreateObject("Waiting");
    auto* label = o->AddComponent<engine::ui::Label>();
    o->AddComponent<PendingEllipsis>();
    Frame();
    EXPECT_EQ(label->text(), "<alpha=#60>.<alpha=#FF>.<alpha=#FF>.");
    const char* expected[] = {
        "<alpha=#FF>.<alpha=#60>.<alpha=#FF>.", "<alpha=#FF>.<alpha=#FF>.<alpha=#60>.",
        "<alpha=#60>.<alpha=#FF>.<alpha=#FF>.",
        "<alpha=#FF>.<alpha=#60>.<alpha=#FF>.",  // and round again
    };
    for (const char* text : expected) {
        std::string before = label->text();
        int frames = 0;
        // Steps until the text changes, so that the frames of one step can be counted. The limit
        // of 100 ends the loop if the text never moves, and the comparison below then fails.
        while (label->text() == before && frames < 100) {
            Frame();
            ++frames;
        }
        EXPECT_EQ(label->text(), text);
        // Half a second of frames of 1/60 s (29 for the first step: the frame the dots
        // started in counted too).
        EXPECT_GE(frames, 29);
        EXPECT_LE(frames, 31);
    }
    // The dots keep walking while the game is paused.
    runtime.time().SetTimeScale(0.0f);
    std::string before = label->text();
    // 36 frames hold one step of about 30 but not three, after which the same text would come
    // round again.
    Run(0.6f);
    EXPECT_NE(label->text(), before);
}

TEST_F(TimedBehaviourTest, AnimationOffsetsAreSetWhenTheSceneStarts) {
    // Held in an optional so that the scope can be closed partway through the test. The offsets
    // are assigned after their components are added, so the components must not start before
    // reset() is called.
    std::optional<engine::World::ConstructionScope> building(world());  // as a scene builder does
    engine::Object* carrier = world().CreateObject("Carrier");
    auto* animator = carrier->AddComponent<engine::anim::Animator>();
    animator->AddState("Carry");
    animator->AddFloat(AnimatorStartOffset::PARAMETER);
    carrier->AddComponent<AnimatorStartOffset>()->startOffset = 0.35f;
    engine::Object* dots = world().CreateObject("Dots");
    auto* dotsAnimator = dots->AddComponent<engine::anim::Animator>();
    dotsAnimator->AddState("Turn");
    dotsAnimator->AddFloat(LoadingIconImage::PARAMETER);
    dots->AddComponent<LoadingIconImage>()->offset = 0.5f;
    // Neither minds an object without an animation.
    world().CreateObject("Plain")->AddComponent<AnimatorStartOffset>()->startOffset = 1.0f;
    building.reset();
    Frame();
    // The parameters were added through the components' constants but are read by their literal
    // names, which pins the constants too.
    EXPECT_FLOAT_EQ(animator->GetFloat("startOffset"), 0.35f);
    EXPECT_FLOAT_EQ(dotsAnimator->GetFloat("offset"), 0.5f);
}

}  // namespace
}  // namespace presentation::test
