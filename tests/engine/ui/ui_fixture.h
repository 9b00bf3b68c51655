#pragma once

#include <memory>

#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/null/null_device.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "tests/engine/ui/fake_text_rasterizer.h"

namespace engine::test {

// A headless runtime with input, a null render target of 720 × 1280 (canvas scale 0.5: one
// screen pixel is two canvas units, the canvas centre is screen (360, 640)), the UI system
// with fixed-metric text, and one root canvas. Fingers act through the input system and each
// helper steps one frame, as the game would see a real finger.
class UiFixture {
  public:
    UiFixture(int width = 720, int height = 1280) {
        input = &runtime.AddSystem(std::make_unique<input::Input>());
        auto device = std::make_unique<render::NullDevice>(width, height);
        nullDevice = device.get();
        render = &runtime.AddSystem(std::make_unique<render::RenderSystem>(std::move(device)));
        ui = &ui::UiSystem::Ensure(runtime);
        auto text = std::make_unique<FakeTextRasterizer>();
        fakeText = text.get();
        ui->SetTextRasterizer(std::move(text));
        Object* root = world().CreateObject("Canvas");
        canvas = root->AddComponent<ui::Canvas>();
    }

    World& world() { return runtime.world(); }
    Object& canvasObject() { return canvas->object(); }
    // Canvas units from the canvas centre to screen pixels.
    static Vec2 Screen(Vec2 canvasUnits) {
        return {360.0f + canvasUnits.x * 0.5f, 640.0f + canvasUnits.y * 0.5f};
    }

    void Down(Vec2 screen, int finger = 0) {
        input->FingerDown(finger, screen);
        Step();
    }
    void Move(Vec2 screen, int finger = 0) {
        input->FingerMove(finger, screen);
        Step();
    }
    void Up(Vec2 screen, int finger = 0) {
        input->FingerUp(finger, screen);
        Step();
    }
    void Cancel(int finger = 0) {
        input->FingerCancel(finger);
        Step();
    }
    // A finger dragged from a to b in `steps` moves, one per frame, then lifted at b.
    void DragAndLift(Vec2 a, Vec2 b, int steps = 10, int finger = 0) {
        Down(a, finger);
        for (int i = 1; i <= steps; ++i)
            Move(Vec2::Lerp(a, b, static_cast<float>(i) / steps), finger);
        Up(b, finger);
    }
    void Step(int frames = 1) { runtime.StepFrames(frames); }

    Runtime runtime;
    input::Input* input = nullptr;
    render::NullDevice* nullDevice = nullptr;
    render::RenderSystem* render = nullptr;
    ui::UiSystem* ui = nullptr;
    FakeTextRasterizer* fakeText = nullptr;
    ui::Canvas* canvas = nullptr;
};

}  // namespace engine::test
