#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/engine_services.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "showcase/showcase.h"
#include "showcase/showcase_controller.h"

namespace showcase::test {
namespace {

// The showcase built headless at 720 × 1280 through the software renderer.
class ShowcaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::render::EngineServicesOptions options;
        options.device = engine::render::EngineServicesOptions::Device::Offscreen;
        std::string error;
        auto installed = engine::render::InstallEngineServices(runtime, options, &error);
        ASSERT_TRUE(installed) << error;
        services = *installed;
        ShowcaseOptions o;
        o.onClickSound = [this] { ++sounds; };
        RegisterShowcase(runtime.scenes(), o);
        runtime.scenes().LoadSceneAsync(SHOWCASE_SCENE);
        runtime.StepFrames(2);
        controller = runtime.world().FindObjectOfType<ShowcaseController>();
        ASSERT_NE(controller, nullptr);
    }
    engine::Object* Find(const char* path) {
        for (engine::Object* root : runtime.world().roots()) {
            if (engine::Object* o = root->Find(path)) return o;
        }
        return nullptr;
    }
    // A finger tap at a screen point (game-area pixels, y up).
    void Tap(engine::Vec2 at) {
        services.input->FingerDown(0, at);
        runtime.StepFrames(1);
        services.input->FingerUp(0, at);
        runtime.StepFrames(1);
    }

    engine::Runtime runtime;
    engine::render::EngineServices services;
    ShowcaseController* controller = nullptr;
    int sounds = 0;
};

TEST_F(ShowcaseTest, OpensWithTheAtlasAndThePanelSlidesIn) {
    EXPECT_NE(controller->Sprite("gear"), nullptr);
    EXPECT_NE(controller->Sprite("panel"), nullptr);
    auto* panel = Find("Panel")->GetComponent<engine::anim::Animator>();
    runtime.StepFrames(60);
    EXPECT_TRUE(panel->IsInState("Shown"));
    EXPECT_EQ(Find("Panel/Coins")->GetComponent<engine::ui::Label>()->text(), "x 1,250");
}

TEST_F(ShowcaseTest, BurstButtonCountsBurstsAndCallsTheSoundHook) {
    runtime.StepFrames(60);  // the panel is in place and the opening burst is over
    // The burst button sits at canvas (-260, -150 - 230) from the centre: screen (230, 450).
    Tap({230, 450});
    EXPECT_EQ(sounds, 1);
    EXPECT_EQ(controller->coins(), 1275);
    EXPECT_EQ(Find("Panel/Coins")->GetComponent<engine::ui::Label>()->text(), "x 1,275");
    auto* sparks = Find("Panel/spark")->GetComponent<engine::anim::ParticleSystem>();
    EXPECT_EQ(sparks->particleCount(), 36u);
}

TEST_F(ShowcaseTest, ListScrollsWhenDraggedFromARow) {
    runtime.StepFrames(60);
    auto* list = Find("Levels")->GetComponent<engine::ui::ScrollView>();
    // Rows fill the list at canvas y -880: screen y 200; drag a row 150 px up.
    services.input->FingerDown(0, {360, 180});
    runtime.StepFrames(1);
    for (int i = 1; i <= 10; ++i) {
        services.input->FingerMove(0, {360, 180.0f + 15.0f * i});
        runtime.StepFrames(1);
    }
    services.input->FingerUp(0, {360, 330});
    runtime.StepFrames(1);
    EXPECT_GT(list->contentOffset().y, 200.0f);
    EXPECT_EQ(sounds, 0);  // a drag is not a tap on the row
}

TEST_F(ShowcaseTest, ScreenshotShowsTheScene) {
    runtime.StepFrames(64);
    engine::render::Image image;
    ASSERT_TRUE(services.render->CaptureFrame(runtime, image));
    // The panel's slider fill (light blue) left of the knob, and orange on the burst button.
    auto at = [&](int x, int y) {
        const std::uint8_t* p = image.At(x, y);
        return std::array<int, 3>{p[0], p[1], p[2]};
    };
    auto burst = at(180, 842);  // target pixels: y down
    EXPECT_GT(burst[0], 200);
    EXPECT_LT(burst[2], 120);
    // The title's gold letters are somewhere in the header band.
    int gold = 0;
    for (int y = 40; y < 140; ++y) {
        for (int x = 60; x < 660; ++x) {
            auto p = at(x, y);
            if (p[0] > 200 && p[1] > 120 && p[2] < 110) ++gold;
        }
    }
    EXPECT_GT(gold, 1500);
}

}  // namespace
}  // namespace showcase::test
