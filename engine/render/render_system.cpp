#include "engine/render/render_system.h"

#include "engine/platform/device.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/frame_diff.h"
#include "engine/render/sdl/png_writer.h"

namespace engine::render {

namespace {

// Clips an item to the game area: an item without a clip rectangle gets the area itself, one
// with a rectangle gets the overlap (possibly empty, then it draws nothing).
void ClipToArea(DrawItem& item, const PixelRect& area) {
    float ax0 = static_cast<float>(area.x), ay0 = static_cast<float>(area.y);
    float ax1 = ax0 + area.width, ay1 = ay0 + area.height;
    if (item.clipWidth <= 0.0f) {
        item.clipX = ax0;
        item.clipY = ay0;
        item.clipWidth = ax1 - ax0;
        item.clipHeight = ay1 - ay0;
        return;
    }
    float x0 = std::max(ax0, item.clipX), y0 = std::max(ay0, item.clipY);
    float x1 = std::min(ax1, item.clipX + item.clipWidth),
          y1 = std::min(ay1, item.clipY + item.clipHeight);
    item.clipX = x0;
    item.clipY = y0;
    // A tiny positive size stands for "clipped away": width <= 0 would mean "no clip".
    item.clipWidth = x1 > x0 ? x1 - x0 : 1e-6f;
    item.clipHeight = y1 > y0 ? y1 - y0 : 1e-6f;
    if (x1 <= x0 || y1 <= y0) item.vertices.clear();
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<GraphicsDevice> device) : device_(std::move(device)) {
    RefreshLayout();
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Of(const Runtime& runtime) {
    return runtime.GetSystem<RenderSystem>();
}

void RenderSystem::RefreshLayout() {
    layout_ = ScreenLayout::Letterbox(device_->width(), device_->height());
    // The game area is the game's screen. A desktop window has no cut-outs, so a new size
    // makes all of it safe; an unchanged size keeps the safe area someone set (tests
    // simulating a phone's notch).
    auto& screen = platform::CurrentScreen();
    if (screen.width != layout_.gameArea.width || screen.height != layout_.gameArea.height) {
        screen.width = layout_.gameArea.width;
        screen.height = layout_.gameArea.height;
        screen.safeArea = {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    }
}

void RenderSystem::Register(Renderable* renderable) {
    if (!renderable) return;
    if (std::find(renderables_.begin(), renderables_.end(), renderable) != renderables_.end())
        return;
    renderables_.push_back(renderable);
}

void RenderSystem::Unregister(Renderable* renderable) {
    auto it = std::find(renderables_.begin(), renderables_.end(), renderable);
    if (it == renderables_.end()) return;
    // While collecting, keep indices stable; the hole is closed after the frame.
    if (collecting_) {
        *it = nullptr;
    } else {
        renderables_.erase(it);
    }
}

std::size_t RenderSystem::renderableCount() const {
    return static_cast<std::size_t>(std::count_if(renderables_.begin(), renderables_.end(),
                                                  [](Renderable* r) { return r != nullptr; }));
}

void RenderSystem::BeginFrame(Runtime& runtime) {
    RefreshLayout();
    for (Camera* camera : Camera::AllEnabled(runtime.world())) {
        camera->SetPixelSize(layout_.gameArea.width, layout_.gameArea.height);
    }
}

void RenderSystem::Render(Runtime& runtime) {
    long scenes = runtime.scenes().loadCount();
    bool fresh = scenes != scenesSeen_ && lastFrameShown_;
    scenesSeen_ = scenes;
    lastFrameShown_ = !fresh;
    if (fresh) return;
    ++framesShown_;
    if (drawEveryFrame_) DrawFrame(runtime, nullptr);
}

void RenderSystem::DrawFrame(Runtime& runtime, Image* capture) {
    RefreshLayout();
    Camera* camera = Camera::Main(runtime.world());
    if (camera) camera->SetPixelSize(layout_.gameArea.width, layout_.gameArea.height);

    drawList_.Clear();
    if (camera && !layout_.gameArea.empty()) {
        // The game area's background, behind everything of every layer.
        const PixelRect& a = layout_.gameArea;
        Color bg = camera->backgroundColor().WithAlpha(1.0f);
        float x0 = static_cast<float>(a.x), y0 = static_cast<float>(a.y);
        float x1 = x0 + a.width, y1 = y0 + a.height;
        const Vertex quad[4] = {{x0, y0, bg, 0.5f, 0.5f},
                                {x1, y0, bg, 0.5f, 0.5f},
                                {x1, y1, bg, 0.5f, 0.5f},
                                {x0, y1, bg, 0.5f, 0.5f}};
        drawList_.AddQuad(std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
                          WHITE_TEXTURE, quad);
    }

    RenderContext context{layout_, camera, camera ? camera->WorldToTarget(layout_) : Affine2{},
                          sortingLayers_, *device_};
    collecting_ = true;
    for (std::size_t i = 0; i < renderables_.size(); ++i) {
        if (Renderable* r = renderables_[i]) r->CollectDrawItems(context, drawList_);
    }
    collecting_ = false;
    renderables_.erase(std::remove(renderables_.begin(), renderables_.end(), nullptr),
                       renderables_.end());

    for (DrawItem& item : drawList_.items()) ClipToArea(item, layout_.gameArea);
    drawList_.Sort();

    if (!capture && DrawChanges()) {
        std::swap(drawList_, previous_);
        return;
    }
    device_->BeginFrame(letterboxColor_);
    device_->Draw(drawList_);
    if (capture) {
        capture->width = device_->width();
        capture->height = device_->height();
        if (!device_->ReadPixels(capture->rgba)) {
            *capture = Image{};
        }
    }
    device_->EndFrame();
    ++framesRendered_;
    previousKept_ = device_->KeepsFrame();
    previousWidth_ = device_->width();
    previousHeight_ = device_->height();
    std::swap(drawList_, previous_);
}

bool RenderSystem::DrawChanges() {
    device_->TakeUpdatedTextures(updatedTextures_);  // every frame, so the list stays short
    if (!previousKept_ || !device_->KeepsFrame() || device_->width() != previousWidth_ ||
        device_->height() != previousHeight_) {
        return false;
    }
    PixelRect area = FrameDiff::ChangedArea(previous_, drawList_, layout_.gameArea, updatedTextures_);
    if (area.empty()) {
        // Nothing to draw; now and then show the kept picture again, for a window that was
        // covered meanwhile.
        constexpr long REPAINT_EVERY = 15;
        if (++framesUnchanged_ % REPAINT_EVERY == 0) device_->PresentAgain();
        return true;
    }
    // Past half the game area, drawing it all costs about as much and is simpler.
    long areaPixels = static_cast<long>(area.width) * area.height;
    long gamePixels = static_cast<long>(layout_.gameArea.width) * layout_.gameArea.height;
    if (areaPixels * 2 > gamePixels) return false;
    FrameDiff::ItemsWithin(drawList_, area, partial_);
    device_->BeginFrameArea(letterboxColor_, area.x, area.y, area.width, area.height);
    device_->Draw(partial_);
    device_->EndFrame();
    ++framesRendered_;
    ++framesDrawnInPart_;
    return true;
}

bool RenderSystem::CaptureFrame(Runtime& runtime, Image& out) {
    DrawFrame(runtime, &out);
    return !out.empty();
}

bool RenderSystem::SaveScreenshot(Runtime& runtime, const std::filesystem::path& file,
                                  std::string* error) {
    Image image;
    if (!CaptureFrame(runtime, image)) {
        if (error) *error = "this graphics device cannot read pixels";
        return false;
    }
    return WritePng(image, file, error);
}

}  // namespace engine::render
