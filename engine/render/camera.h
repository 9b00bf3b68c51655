#pragma once

#include <vector>

#include "engine/core/affine.h"
#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/render/color.h"
#include "engine/render/screen_layout.h"

namespace engine {
class World;
}

namespace engine::render {

// An orthographic camera looking down the z axis at its object's x/y position (rotation and
// scale of the object are ignored). It shows 2 × orthographicSize world units of height across
// the game area and as much width as the area's aspect gives (9:16: 0.5625 × that height).
//
// Screen pixels are the game area's pixels, origin bottom-left, y up; viewport coordinates run
// 0..1 across the game area. The camera learns the game area's size from the render system
// (every frame, and when it is enabled); without one it assumes the headless 720 × 1280, so
// game rules that convert positions behave the same in tests that render nothing.
//
// The main camera is the first enabled camera whose object is tagged "MainCamera", else the
// first enabled camera; the render system draws the world through it and fills the game area
// with its background colour.
class Camera : public Component {
  public:
    static constexpr const char* MAIN_CAMERA_TAG = "MainCamera";

    // The main camera of a world, or null when no camera is enabled.
    static Camera* Main(const World& world);
    // Every enabled camera of a world, in the order they were enabled.
    // The registry's own list: valid until a camera is enabled or disabled.
    static const std::vector<Camera*>& AllEnabled(const World& world);

    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) {
        orthographicSize_ = size > 0.0f ? size : orthographicSize_;
    }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }

    // Size of the area the camera draws into, in screen pixels.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void SetPixelSize(int width, int height);
    float aspect() const {
        return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
    }
    // Screen pixels per world unit.
    float pixelsPerUnit() const { return pixelHeight_ / (2.0f * orthographicSize_); }
    // The world rectangle in view.
    Rect WorldBounds() const;

    // Positions in the plane; callers holding a Vec3 pass its xy() (depth plays no part).
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    // World -> render-target pixels for a given layout (the renderers' one matrix).
    Affine2 WorldToTarget(const ScreenLayout& layout) const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_ = Color::FromBytes(49, 77, 121);
    int pixelWidth_ = ScreenLayout::DEFAULT_WIDTH;
    int pixelHeight_ = ScreenLayout::DEFAULT_HEIGHT;
};

}  // namespace engine::render
