#include "engine/render/camera.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine::render {

namespace {

// Enabled cameras of each world, in the order they were enabled. Kept here rather than in the
// render system so game rules can reach the main camera in tests that render nothing.
std::unordered_map<const World*, std::vector<Camera*>>& Registry() {
    static std::unordered_map<const World*, std::vector<Camera*>> registry;
    return registry;
}

}  // namespace

Camera* Camera::Main(const World& world) {
    auto& registry = Registry();
    auto it = registry.find(&world);
    if (it == registry.end() || it->second.empty()) return nullptr;
    for (Camera* c : it->second) {
        if (c->object().CompareTag(MAIN_CAMERA_TAG)) return c;
    }
    return it->second.front();
}

const std::vector<Camera*>& Camera::AllEnabled(const World& world) {
    static const std::vector<Camera*> none;
    auto& registry = Registry();
    auto it = registry.find(&world);
    return it == registry.end() ? none : it->second;
}

void Camera::OnEnable() {
    Registry()[&world()].push_back(this);
    if (RenderSystem* render = RenderSystem::Of(runtime())) {
        SetPixelSize(render->layout().gameArea.width, render->layout().gameArea.height);
    }
}

void Camera::OnDisable() {
    auto& registry = Registry();
    auto it = registry.find(&world());
    if (it == registry.end()) return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (list.empty()) registry.erase(it);
}

void Camera::SetPixelSize(int width, int height) {
    // A minimised window has no area; keep the last size so conversions stay finite.
    if (width <= 0 || height <= 0) return;
    pixelWidth_ = width;
    pixelHeight_ = height;
}

Rect Camera::WorldBounds() const {
    Vec2 c = transform().position().xy();
    float halfH = orthographicSize_;
    float halfW = orthographicSize_ * aspect();
    return {c.x - halfW, c.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const {
    Vec2 c = transform().position().xy();
    float ppu = pixelsPerUnit();
    return {(world.x - c.x) * ppu + pixelWidth_ * 0.5f,
            (world.y - c.y) * ppu + pixelHeight_ * 0.5f};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const {
    Vec2 c = transform().position().xy();
    float ppu = pixelsPerUnit();
    return {(screen.x - pixelWidth_ * 0.5f) / ppu + c.x,
            (screen.y - pixelHeight_ * 0.5f) / ppu + c.y};
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    return {screen.x / pixelWidth_, screen.y / pixelHeight_};
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    return {viewport.x * pixelWidth_, viewport.y * pixelHeight_};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Affine2 Camera::WorldToTarget(const ScreenLayout& layout) const {
    // Scale by the layout's own game area (not the cached pixel size) so a frame drawn right
    // after a resize is already right.
    const PixelRect& area = layout.gameArea;
    float ppu = area.height / (2.0f * orthographicSize_);
    Vec2 c = transform().position().xy();
    // target.x = area.x + area.w/2 + (x - c.x) * ppu ; target.y = area.y + area.h/2 - (y - c.y) *
    // ppu
    Affine2 m;
    m.a = ppu;
    m.b = 0.0f;
    m.c = 0.0f;
    m.d = -ppu;
    m.tx = area.x + area.width * 0.5f - c.x * ppu;
    m.ty = area.y + area.height * 0.5f + c.y * ppu;
    return m;
}

}  // namespace engine::render
