// Installing the render and input systems the way the game and the tools do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/input/scripted_input.h"
#include "tests/engine/render/render_fixture.h"

namespace engine::render::test {
namespace {

TEST(EngineServicesTest, HeadlessRunFeedsTheScriptAndDrawsOffscreen) {
    // The process id in the name keeps test processes running at the same time from overwriting or
    // deleting each other's script.
    auto script = std::filesystem::temp_directory_path() / ("gizmo_services_input_" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the install below reads the file.
    std::ofstream(script)
        << R"([{"t": 0, "type": "tap", "x": 10, "y": 30}, {"t": 0, "type": "key", "key": "back"}])";
    Runtime runtime{Runtime::Options{true, 1, -1}};
    EngineServicesOptions options;
    options.inputScript = script;
    std::string error;
    auto services = InstallEngineServices(runtime, options, &error);
    ASSERT_TRUE(services) << error;
    ASSERT_NE(services->script, nullptr);
    EXPECT_EQ(services->window, nullptr);
    EXPECT_EQ(RenderSystem::Of(runtime), services->render);
    EXPECT_EQ(input::Input::Of(runtime), services->input);
    EXPECT_EQ(services->render->layout().gameArea, (PixelRect{0, 0, 720, 1280}));

    // Both events are stamped t = 0, so this single frame has to deliver the tap and the back key
    // together.
    runtime.StepFrames(1);
    const input::Touch* touch = services->input->FindTouch(0);
    ASSERT_NE(touch, nullptr);
    // Scripts count y down from the top, touches count it up from the bottom: 1280 - 30 = 1250.
    EXPECT_EQ(touch->position, (Vec2{10, 1250}));
    EXPECT_TRUE(services->input->backPressed());
    EXPECT_EQ(services->render->framesRendered(), 1);
    std::filesystem::remove(script);
}

TEST(EngineServicesTest, TheGameAreaIsTheScreenTheGameSees) {
    Runtime runtime(Runtime::Options{true});
    EngineServicesOptions options;
    options.device = EngineServicesOptions::Device::Null;
    options.width = 1000;  // wider than 9:16: letterboxed to 562 x 1000
    options.height = 1000;
    ASSERT_TRUE(InstallEngineServices(runtime, options));
    runtime.StepFrames(1);
    const auto& screen = platform::CurrentScreen();
    EXPECT_EQ(screen.height, 1000);
    EXPECT_EQ(screen.width, runtime.GetSystem<RenderSystem>()->layout().gameArea.width);
    // Without this bound the equality above would also hold if no letterboxing happened and both
    // widths stayed 1000.
    EXPECT_LT(screen.width, 600);
    // The safe area starts at 0,0 of the game area, so the left bar's offset must not show up in
    // it.
    EXPECT_EQ(screen.safeArea, (Rect{0, 0, static_cast<float>(screen.width), 1000.0f}));
}

TEST(EngineServicesTest, AFailureLeavesTheRuntimeWithoutSystems) {
    Runtime runtime{Runtime::Options{true, 1, -1}};
    EngineServicesOptions options;
    options.inputScript = "/nonexistent/script.json";
    std::string error;
    EXPECT_FALSE(InstallEngineServices(runtime, options, &error));
    EXPECT_NE(error.find("/nonexistent/script.json"), std::string::npos);
    // With the script path cleared, the zero width is what the second install on this same runtime
    // has to refuse. The lookups below then cover both failed attempts.
    options.inputScript.clear();
    options.width = 0;
    EXPECT_FALSE(InstallEngineServices(runtime, options, &error));
    EXPECT_EQ(RenderSystem::Of(runtime), nullptr);
    EXPECT_EQ(input::Input::Of(runtime), nullptr);
}

TEST(EngineServicesTest, RenderablesComeAndGoWithTheirComponents) {
    Runtime runtime{Runtime::Options{true, 1, -1}};
    EngineServicesOptions options;
    options.device = EngineServicesOptions::Device::Null;
    auto services = InstallEngineServices(runtime, options);
    ASSERT_TRUE(services);
    Object* cam = runtime.world().CreateObject("Camera");
    cam->AddComponent<Camera>();
    Object* o = runtime.world().CreateObject("Sprite");
    auto* sprite = o->AddComponent<SpriteRenderer>(Sprite::Solid({1, 1}));
    // The count is read before any frame has run, so adding the component must register it at
    // once; the camera is not counted.
    EXPECT_EQ(services->render->renderableCount(), 1u);
    runtime.StepFrames(1);
    EXPECT_EQ(services->render->lastDrawList().size(), 2u);  // background and the sprite
    sprite->SetEnabled(false);
    EXPECT_EQ(services->render->renderableCount(), 0u);
    // Enabled again first, so that the final zero comes from destroying the object; left disabled,
    // the count would already be 0 and prove nothing.
    sprite->SetEnabled(true);
    o->Destroy();
    // The frame also rebuilds the draw list, which drops from two items to the background alone.
    runtime.StepFrames(1);
    EXPECT_EQ(services->render->renderableCount(), 0u);
    EXPECT_EQ(services->render->lastDrawList().size(), 1u);
}

}  // namespace
}  // namespace engine::render::test
