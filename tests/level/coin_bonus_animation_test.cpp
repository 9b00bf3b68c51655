// The coin bonus animation and its parts, the sliding coin of minigame scenes, and the coin
// count that keeps itself current.
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_factory.h"
#include "level/screen/coin_bonus_animation.h"
#include "level/screen/keep_num_coins_updated.h"
#include "level/parts/sliding_coin.h"
#include "tests/level/level_fixture.h"

namespace level::test {
namespace {

class CoinBonusTest : public LevelFixture {
protected:
    // The animation on a canvas of a scene whose main camera has the given size.
    engine::Object* BuildAnimation(float cameraSize) {
        engine::World& world = runtime->world();
        engine::Object* camera = world.CreateObject("Main Camera");
        // The tag makes this the scene's main camera, whose size the burst is scaled by.
        camera->SetTag(engine::render::Camera::MAIN_CAMERA_TAG);
        camera->AddComponent<engine::render::Camera>()->SetOrthographicSize(cameraSize);
        engine::ui::Canvas* canvas = engine::ui::CreateCanvas(world, "Modals", "Modals");
        return BuildCoinBonusAnimation(world, &canvas->object(), {200, 1100});
    }
};

TEST_F(CoinBonusTest, TheEndStateRunsTheCoinRewardHookOnceAndClearsIt) {
    // The application comes first, since the test sets and calls the reward hook through Global().
    EstablishApplication();
    engine::Object* animation = BuildAnimation(2.5f);
    Frames(1);
    int calls = 0;
    Global().SetCoinRewardCallback([&calls] { ++calls; });
    animation->SetActive(true);
    Frames(1);
    // The count covers the frame before the animation was shown as well, so a sound on building it
    // would make this 2.
    EXPECT_EQ(SoundLog::Count("coinBonus"), 1);
    EXPECT_EQ(animation->Find("Banner/Text")->GetComponent<engine::ui::Label>()->text(), "+100");
    EXPECT_EQ(animation->Find("Rise")->GetComponent<engine::ui::Label>()->text(), "+100");
    // The half second on top is only slack; the next check makes sure the hook did not run early.
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }, COIN_BONUS_SECONDS + 0.5f));
    EXPECT_GE(runtime->time().time(), COIN_BONUS_SECONDS);
    Frames(120);
    Global().CallCoinRewardCallback();  // nothing is left to call
    EXPECT_EQ(calls, 1);
    // Shown again, it plays again, with whatever hook is set then.
    animation->SetActive(false);
    // Adding 10 tells the two hooks apart: 11 means that the new one ran once and the old one not
    // again.
    Global().SetCoinRewardCallback([&calls] { calls += 10; });
    animation->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return calls > 1; }, COIN_BONUS_SECONDS + 0.5f));
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(SoundLog::Count("coinBonus"), 2);
}

// The burst is scaled against a camera of size 2.5, so that size gives 1 and a size of 5 gives 2.
// The scale is read before any frame has run after the animation is shown.
TEST_F(CoinBonusTest, TheBurstFollowsTheCameraSizeAndComesOnTheCoinsPunch) {
    for (float size : {2.5f, 5.0f}) {
        SCOPED_TRACE(size);
        SetUp();
        engine::Object* animation = BuildAnimation(size);
        Frames(1);
        animation->SetActive(true);
        engine::Object* burst = animation->Find("Particles");
        auto* effect = burst->GetComponent<engine::anim::ParticleSystem>();
        EXPECT_FLOAT_EQ(burst->transform().localScale().x, size / 2.5f);
        EXPECT_FLOAT_EQ(burst->transform().localScale().y, size / 2.5f);
        double shown = runtime->time().time();
        ASSERT_TRUE(StepUntil([&] { return effect->particleCount() > 0; }, 2.0f));
        // Particles can only be noticed after a whole frame, so two frames of 1/60 second, plus a
        // little for rounding, are allowed around the delay.
        EXPECT_NEAR(runtime->time().time() - shown, CoinBonusParticles::BURST_DELAY,
                    1.0 / 30.0 + 1e-3);
        // Scaled once, not again when shown again.
        animation->SetActive(false);
        // Were the factor applied again on each showing, the camera of size 5 would end up with a
        // scale of 4.
        animation->SetActive(true);
        EXPECT_FLOAT_EQ(burst->transform().localScale().x, size / 2.5f);
        TearDown();
    }
}

// Follows the coin through its delay of 0.5 seconds by reading the animator's two flags, one for
// each side. While a tutorial is showing, neither flag may be set and the coin has to stay at 0.
TEST_F(CoinBonusTest, ASlidingCoinSlidesOnceAfterItsDelayUnlessATutorialIsShowing) {
    struct Case {
        bool slideLeft;
        bool tutorial;
    };
    for (Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << c.slideLeft << c.tutorial);
        SetUp();
        LevelState& state = Build(Machines::Empty(), false);
        // Set before the coin exists, so that the coin finds the tutorial already showing whenever
        // it looks.
        state.SetTutorialInProgress(c.tutorial);
        engine::Object* coin = nullptr;
        engine::anim::Animator* animator = nullptr;
        {
            // The scope closes before the first frame, so the delay, speed and side are filled in
            // by the time the coin is first stepped.
            engine::World::ConstructionScope scope(runtime->world());
            coin = runtime->world().CreateObject("SlidingCoin");
            animator = coin->AddComponent<engine::anim::Animator>();
            BuildSlidingCoinAnimation(*animator, 3.0f, 1.0f);
            auto* sliding = coin->AddComponent<SlidingCoin>();
            sliding->delay = 0.5f;
            sliding->speed = 2.0f;
            sliding->slideLeft = c.slideLeft;
        }
        Frames(1);
        EXPECT_FLOAT_EQ(animator->GetFloat("animationSpeed"), 2.0f);
        const char* bool_ = c.slideLeft ? "slideLeft" : "slideRight";
        // The condition is never met, so this simply lets 0.4 seconds pass, short of the delay.
        // The next 0.3 seconds carry the coin beyond it.
        StepUntil([] { return false; }, 0.4f);
        EXPECT_FALSE(animator->GetBool(bool_));
        StepUntil([] { return false; }, 0.3f);
        EXPECT_EQ(animator->GetBool(bool_), !c.tutorial);
        EXPECT_FALSE(animator->GetBool(c.slideLeft ? "slideRight" : "slideLeft"));
        // At speed 2 a one-second slide is over in half a second: three units to its side.
        StepUntil([] { return false; }, 0.7f);
        float x = coin->transform().localPosition().x;
        // About 1.4 seconds have passed by now. The slide began near 0.5 and took half a second,
        // so the coin is at rest and its place can be compared exactly.
        EXPECT_FLOAT_EQ(x, c.tutorial ? 0.0f : (c.slideLeft ? -3.0f : 3.0f));
        TearDown();
    }
}

// The label starts empty and is filled by the component on the first frame. A change of the total
// is not pushed to it: the old text stands until the next frame, which then writes 12007 with its
// thousands separator.
TEST_F(CoinBonusTest, AKeptCoinCountShowsTheTotalAndFollowsItFromTheNextFrame) {
    EstablishApplication().AddToRuns(7);
    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(runtime->world(), "UI", "UI");
    engine::ui::Label* label =
        engine::ui::CreateLabel(runtime->world(), "Coins", &canvas->object(), {400, 100}, "", 40);
    label->object().AddComponent<KeepNumCoinsUpdated>();
    Frames(1);
    EXPECT_EQ(label->text(), "x 7");
    Global().AddToRuns(12000);
    EXPECT_EQ(label->text(), "x 7");
    Frames(1);
    EXPECT_EQ(label->text(), "x 12,007");
}

}  // namespace
}  // namespace level::test
