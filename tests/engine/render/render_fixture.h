#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/engine_services.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl/png_writer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"

namespace engine::render::test {

inline std::filesystem::path TestData(const std::string& relative) {
    const char* root = std::getenv("GIZMO_SOURCE_DIR");
    return std::filesystem::path(root ? root : ".") / "tests" / "testdata" / relative;
}

struct Rgb {
    int r, g, b;
};

inline ::testing::AssertionResult Near(Rgb actual, Rgb expected, int tolerance = 2) {
    if (std::abs(actual.r - expected.r) <= tolerance &&
        std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.r << "," << actual.g << "," << actual.b << ") expected ("
           << expected.r << "," << expected.g << "," << expected.b << ")";
}

// A headless runtime drawing offscreen through SDL's software renderer, a camera showing 100
// target pixels per world unit at 720 × 1280 (orthographic size 6.4), and the small test atlas
// (sprites of 1 world unit per 64 SVG units).
class RenderScene : public ::testing::Test {
  protected:
    static constexpr Rgb BACKGROUND{10, 20, 30};

    void Install(int width = 720, int height = 1280) {
        EngineServicesOptions options;
        options.device = EngineServicesOptions::Device::Offscreen;
        options.width = width;
        options.height = height;
        std::string error;
        auto installed = InstallEngineServices(runtime, options, &error);
        ASSERT_TRUE(installed) << error;
        services = *installed;
        atlas = std::make_unique<SpriteAtlas>(services.render->device());
        ASSERT_TRUE(atlas->Load(TestData("render/atlas"), AtlasScale::Lo, &error)) << error;

        Object* cam = runtime.world().CreateObject("Main Camera");
        cam->SetTag(Camera::MAIN_CAMERA_TAG);
        camera = cam->AddComponent<Camera>();
        camera->SetOrthographicSize(6.4f);
        camera->SetBackgroundColor(Color::FromBytes(BACKGROUND.r, BACKGROUND.g, BACKGROUND.b));
    }

    SpriteRenderer* AddSprite(const std::string& sprite, Vec2 position,
                              const std::string& layer = "Default", int order = 0) {
        Object* o = runtime.world().CreateObject(sprite);
        o->transform().SetPosition({position.x, position.y, 0.0f});
        auto* r = o->AddComponent<SpriteRenderer>(atlas->Get(sprite));
        r->SetSortingLayerName(layer);
        r->SetSortingOrder(order);
        return r;
    }

    // Steps one frame, then captures the state it left. With GIZMO_TEST_SHOTS set to a folder,
    // the frame is also saved there under the test's name, to look at.
    void Capture() {
        runtime.StepFrames(1);
        ASSERT_TRUE(services.render->CaptureFrame(runtime, image));
        if (const char* folder = std::getenv("GIZMO_TEST_SHOTS")) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            std::string name = std::string(info->test_suite_name()) + "." + info->name();
            for (char& c : name) c = (c == '/') ? '_' : c;
            WritePng(image, std::filesystem::path(folder) / (name + ".png"));
        }
    }

    Rgb At(int x, int y) const {
        const std::uint8_t* p = image.At(x, y);
        return {p[0], p[1], p[2]};
    }

    Runtime runtime{Runtime::Options{true, 1, -1}};
    EngineServices services;
    std::unique_ptr<SpriteAtlas> atlas;  // declared after the runtime: released before the device
    Camera* camera = nullptr;
    Image image;
};

}  // namespace engine::render::test
