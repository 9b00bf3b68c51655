/*
 * Draws lists of textured triangles through an SDL renderer, either into a window or into a
 * surface in memory. A factory makes the target and the renderer, then Init adds what drawing
 * needs; a failure on the way returns null and the destructor releases what was already made. A
 * frame is BeginFrame or BeginFrameArea, then Draw, then EndFrame. In a window whose renderer can
 * draw into textures, frames after the first go to a kept texture that EndFrame copies to the
 * screen, so a later frame can repaint just a part. The software flag, set before Init, decides
 * whether textures are padded and whether plain rectangles are filled directly.
 */
#include "engine/render/sdl/sdl_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/texture_padding.h"

namespace engine::render {

// One SDL_RenderGeometry call in the making: its triangles share a texture, blend mode and clip.
// Indices count from the start of the vertices here, not from the item they came from. A null
// texture means no batch is open, and clip has meaning only while clipped is set.
struct SdlDevice::Batch {
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{};
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

namespace {

// SDL keeps just its latest error text, so this has to run before another SDL call can replace it.
void SetError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

SDL_Color ToSdl(const Color& c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// Whole pixels covering the clip rectangle.
SDL_Rect ClipRect(const DrawItem& item) {
    // Rounds outwards so that partly covered pixels stay in: clipX 10.4 with width 5.2 spans 10 to
    // 16, six pixels wide. A negative size becomes 0, which Draw skips.
    int x0 = static_cast<int>(std::floor(item.clipX)),
        y0 = static_cast<int>(std::floor(item.clipY));
    int x1 = static_cast<int>(std::ceil(item.clipX + item.clipWidth));
    int y1 = static_cast<int>(std::ceil(item.clipY + item.clipHeight));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An untextured, single-colour, axis-aligned quad: filled as a rectangle, which the software
// renderer does far faster than two triangles (the game area's background is one). A GL
// renderer draws it as the triangles of the white texture it is: the same pipeline state as
// the sprites', where a fill would be one more that a software GL driver compiles on first
// use (tens of milliseconds of the first frame, more with no shader cache).
bool IsSolidRect(const DrawItem& item, SDL_FRect& rect) {
    // Only the exact index order 0 1 2, 0 2 3 is recognised; a quad with another order is still
    // drawn correctly, as triangles.
    if (item.texture != WHITE_TEXTURE || item.vertices.size() != 4) return false;
    static const std::vector<int> QUAD = {0, 1, 2, 0, 2, 3};
    if (item.indices != QUAD) return false;
    const auto& v = item.vertices;
    for (int i = 1; i < 4; ++i) {
        if (!(v[static_cast<std::size_t>(i)].color == v[0].color)) return false;
    }
    // Corners have to run around the rectangle with the first edge horizontal. Taking the minimum
    // and maximum accepts mirrored quads too: (10,20), (50,20), (50,40), (10,40) gives x 10, y 20,
    // width 40, height 20, from whichever corner it starts horizontally.
    if (v[0].y != v[1].y || v[1].x != v[2].x || v[2].y != v[3].y || v[3].x != v[0].x) return false;
    float x0 = std::min(v[0].x, v[2].x), x1 = std::max(v[0].x, v[2].x);
    float y0 = std::min(v[0].y, v[2].y), y1 = std::max(v[0].y, v[2].y);
    rect = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

// The keeping flag stays false here, so frames are drawn straight into the surface and KeepsFrame
// reports false.
std::unique_ptr<SdlDevice> SdlDevice::CreateOffscreen(int width, int height, std::string* error) {
    if (width <= 0 || height <= 0) {
        if (error) *error = "offscreen size must be positive";
        return nullptr;
    }
    std::unique_ptr<SdlDevice> device(new SdlDevice());
    device->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!device->surface_) {
        SetError(error, "cannot make the offscreen surface");
        return nullptr;
    }
    device->renderer_ = SDL_CreateSoftwareRenderer(device->surface_);
    if (!device->renderer_) {
        SetError(error, "cannot make the software renderer");
        return nullptr;
    }
    device->software_ = true;
    if (!device->Init(error)) return nullptr;
    return device;
}

namespace {

// Whether a window's top-left corner at (x, y) lies on some display, so a window remembered on
// a monitor that is gone opens centred instead of out of sight.
bool OnSomeDisplay(int x, int y) {
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) != 0) continue;
        // Asks for more than 32 units of room to the right and below, so that a corner at the very
        // edge does not count: on a display from 0 to 1920, x may be at most 1887.
        if (x >= r.x && y >= r.y && x < r.x + r.w - 32 && y < r.y + r.h - 32) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<SdlDevice> SdlDevice::CreateWindowed(const std::string& title, int width,
                                                     int height, std::string* error,
                                                     const WindowPlacement* placement,
                                                     const std::function<void(int, int)>& opened) {
    // Touches come as touch events; mouse events SDL would make from them are not wanted, nor
    // touch events made from the mouse.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SetError(error, "cannot start SDL video");
        return nullptr;
    }
    std::unique_ptr<SdlDevice> device(new SdlDevice());
    // Set as soon as SDL video has started, so the early returns below also shut it down through
    // the destructor.
    device->ownsVideo_ = true;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    // The same limits as the window's minimum size below; a smaller remembered size is ignored
    // while its position may still be used.
    if (placement && placement->width >= 90 && placement->height >= 160) {
        width = placement->width;
        height = placement->height;
    }
    if (placement && placement->hasPosition && OnSomeDisplay(placement->x, placement->y)) {
        x = placement->x;
        y = placement->y;
    }
    if (width <= 0 || height <= 0) {
        SDL_Rect usable{0, 0, 1280, 800};
        SDL_GetDisplayUsableBounds(0, &usable);
        // With 800 usable units the height is 640 and the width 360. The 1280 × 800 default stands
        // in when SDL cannot tell the display's bounds.
        height = std::max(320, usable.h * 8 / 10);
        width = height * 9 / 16;
    }
    device->window_ =
        SDL_CreateWindow(title.c_str(), x, y, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!device->window_) {
        SetError(error, "cannot open the window");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(device->window_, 90, 160);
    // Has to come before full screen, or there would be no windowed size and position to report
    // later.
    device->Placement();  // remembers the window as opened
    if (placement && placement->fullScreen) device->SetFullscreen(true);
    // The callback can have run even when this function then returns null, because the renderer is
    // made after it.
    if (opened) {
        int pw = width, ph = height;
        SDL_GetWindowSizeInPixels(device->window_, &pw, &ph);
        opened(pw, ph);
    }
    device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_ACCELERATED);
    if (!device->renderer_)
        device->renderer_ = SDL_CreateRenderer(device->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!device->renderer_) {
        SetError(error, "cannot make a renderer for the window");
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(device->renderer_, &info) == 0) {
        // Asked of the renderer itself, since the accelerated attempt may have fallen back.
        // CreateTexture and Draw depend on the answer, so it has to be known before textures are
        // made.
        device->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        device->keeps_ = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    }
    if (!device->Init(error)) return nullptr;
    return device;
}

// Needs the renderer in place. Draw uses the batch without checking it, so a device is handed out
// only after this succeeds.
bool SdlDevice::Init(std::string* error) {
    batch_ = std::make_unique<Batch>();
    // 3 × 3, so that on a GL renderer it is sampled as every other texture is (no side a power
    // of two, texture_padding.h); every pixel white, so wherever it is sampled.
    constexpr int WHITE_SIDE = 3;
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, WHITE_SIDE, WHITE_SIDE);
    if (!white_) {
        SetError(error, "cannot make the white texture");
        return false;
    }
    const std::vector<std::uint8_t> white(WHITE_SIDE * WHITE_SIDE * 4, 255);
    SDL_UpdateTexture(white_, nullptr, white.data(), WHITE_SIDE * 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(white_, SDL_ScaleModeLinear);  // sampled as every other texture is
    return true;
}

SdlDevice::~SdlDevice() {
    // Textures go before the renderer that owns them, since destroying the renderer frees them as
    // well, and the renderer goes before its surface or window. The null checks let a half-built
    // device pass through here.
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.texture);
    textures_.clear();
    if (white_) SDL_DestroyTexture(white_);
    if (kept_) SDL_DestroyTexture(kept_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Returns INVALID_TEXTURE for a size that is not positive, for fewer than width × height × 4
// bytes, or when SDL cannot make the texture. Both sizes are remembered, as Draw needs their ratio
// to scale texture coordinates.
TextureId SdlDevice::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) {
        return INVALID_TEXTURE;
    }
    const int madeWidth = software_ ? width : PaddedSide(width);
    const int madeHeight = software_ ? height : PaddedSide(height);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, madeWidth, madeHeight);
    if (!texture) return INVALID_TEXTURE;
    SDL_UpdateTexture(texture, nullptr, Shaped(rgba, width, height, madeWidth, madeHeight).data(), madeWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    TextureId id = next_++;
    textures_[id] = {texture, width, height, madeWidth, madeHeight};
    return id;
}

// The result is either the caller's own pixels or the shared padding buffer, which the next call
// overwrites. Use it at once, as both callers do by passing it directly to SDL_UpdateTexture.
std::span<const std::uint8_t> SdlDevice::Shaped(std::span<const std::uint8_t> rgba, int width, int height,
                                                int madeWidth, int madeHeight) {
    if (madeWidth == width && madeHeight == height) return rgba;
    PadImage(rgba, width, height, madeWidth, madeHeight, padded_);
    return padded_;
}

// The size is fixed when the texture is made, so the new pixels have to fill the original image
// size. Unknown ids and short buffers are ignored and not recorded as updates.
void SdlDevice::UpdateTexture(TextureId id, std::span<const std::uint8_t> rgba) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    const Texture& t = it->second;
    if (rgba.size() < static_cast<std::size_t>(t.width) * t.height * 4) return;
    SDL_UpdateTexture(t.texture, nullptr, Shaped(rgba, t.width, t.height, t.madeWidth, t.madeHeight).data(),
                      t.madeWidth * 4);
    updated_.push_back(id);
}

void SdlDevice::TakeUpdatedTextures(std::vector<TextureId>& out) {
    // Swapping hands the list over without copying and keeps the caller's old buffer for the next
    // round. Updates to 5, 3, 5 come out as 3, 5; an id destroyed since its update can still be
    // among them.
    out.swap(updated_);
    updated_.clear();
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}

void SdlDevice::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
}

SDL_Texture* SdlDevice::Lookup(TextureId id) const {
    if (id == WHITE_TEXTURE) return white_;
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : it->second.texture;
}

int SdlDevice::width() const {
    if (surface_) return surface_->w;
    // Starting from 0 makes a failed query read as an empty target, which ReadPixels refuses.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlDevice::height() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlDevice::BeginFrame(Color clear) {
    // The first picture goes straight to the window: keeping it in a texture costs a software
    // renderer two more shader builds (drawing into the texture, copying it out), which would
    // hold back the first sight of the game. Keeping starts with the next full frame.
    drawingKept_ = false;
    keptValid_ = false;
    if (keeps_ && shown_) {
        int w = width(), h = height();
        // A kept texture of another size cannot hold the new frame. Its old picture may be
        // dropped, because this frame is drawn whole.
        if (!kept_ || w != keptWidth_ || h != keptHeight_) {
            if (kept_) SDL_DestroyTexture(kept_);
            kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
            keptWidth_ = w;
            keptHeight_ = h;
            if (!kept_) keeps_ = false;  // draw straight to the window from now on
        }
        // If the texture cannot be made the target, this frame goes straight to the window and
        // KeepsFrame answers false.
        drawingKept_ = kept_ && SDL_SetRenderTarget(renderer_, kept_) == 0;
        keptValid_ = drawingKept_;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = ToSdl(clear);
    // Blending is off so that the clear colour replaces what was there, alpha included.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// Items are drawn in list order, since later ones cover earlier ones. Only neighbours can
// therefore share a call: textures A, A, B, A make three batches, not two.
void SdlDevice::Draw(const DrawList& list) {
    Batch& b = *batch_;
    auto flush = [&] {
        // Items whose triangles were all dropped leave vertices without indices, and then there is
        // nothing to send. Clearing the texture afterwards makes the next item set up its own
        // state.
        if (b.texture && !b.indices.empty()) {
            SDL_SetTextureBlendMode(b.texture, b.blend);
            SDL_RenderSetClipRect(renderer_, b.clipped ? &b.clip : nullptr);
            SDL_RenderGeometry(renderer_, b.texture, b.vertices.data(),
                               static_cast<int>(b.vertices.size()), b.indices.data(),
                               static_cast<int>(b.indices.size()));
        }
        b.vertices.clear();
        b.indices.clear();
        b.texture = nullptr;
    };

    for (const DrawItem& item : list.items()) {
        if (item.vertices.empty()) continue;
        SDL_Texture* texture = nullptr;
        float uScale = 1.0f, vScale = 1.0f;
        if (item.texture == WHITE_TEXTURE) {
            texture = white_;
        } else if (auto it = textures_.find(item.texture); it != textures_.end()) {
            const Texture& t = it->second;
            texture = t.texture;
            // Item coordinates run over the image, not the padding. For an image 100 wide in a
            // texture made 125 wide, u = 1 becomes 0.8, the image's right edge.
            uScale = static_cast<float>(t.width) / static_cast<float>(t.madeWidth);
            vScale = static_cast<float>(t.height) / static_cast<float>(t.madeHeight);
        }
        if (!texture) continue;  // destroyed or never made: draws nothing
        SDL_BlendMode blend =
            item.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // A clip width of 0 or less means no clipping at all, whereas a positive width with an
        // empty height hides the item.
        bool clipped = item.clipWidth > 0.0f;
        SDL_Rect clip = clipped ? ClipRect(item) : SDL_Rect{};
        if (clipped && (clip.w <= 0 || clip.h <= 0)) continue;
        SDL_FRect solid;
        if (software_ && IsSolidRect(item, solid)) {
            // The fill bypasses the batch, so what is pending has to be drawn first or it would
            // land on top of this rectangle.
            flush();
            SDL_Color c = ToSdl(item.vertices[0].color);
            // Fully opaque alpha blending gives the source colour itself, so the pixels can simply
            // be overwritten. Additive items still need what is underneath.
            bool opaque = c.a == 255 && item.blend == BlendMode::Alpha;
            SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : blend);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
            SDL_RenderFillRectF(renderer_, &solid);
            continue;
        }
        if (texture != b.texture || blend != b.blend || clipped != b.clipped ||
            (clipped && !SameRect(clip, b.clip))) {
            flush();
            b.texture = texture;
            b.blend = blend;
            b.clipped = clipped;
            b.clip = clip;
        }
        // Shifts the item's indices to where its vertices start in the batch: after 4 earlier
        // vertices, 0, 1, 2 become 4, 5, 6.
        int base = static_cast<int>(b.vertices.size());
        for (const Vertex& v : item.vertices) {
            b.vertices.push_back({{v.x, v.y}, ToSdl(v.color), {v.u * uScale, v.v * vScale}});
        }
        if (item.indices.empty()) {
            // Without indices, every three vertices form a triangle and an incomplete last one is
            // left out: 7 vertices draw 6.
            std::size_t n = item.vertices.size() / 3 * 3;
            for (std::size_t i = 0; i < n; ++i) b.indices.push_back(base + static_cast<int>(i));
        } else {
            int count = static_cast<int>(item.vertices.size());
            std::size_t n = item.indices.size() / 3 * 3;
            for (std::size_t i = 0; i < n; i += 3) {
                int i0 = item.indices[i], i1 = item.indices[i + 1], i2 = item.indices[i + 2];
                // A bad index would make SDL refuse the whole batch; drop just that triangle.
                if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count)
                    continue;
                b.indices.insert(b.indices.end(), {base + i0, base + i1, base + i2});
            }
        }
    }
    // The batch does not outlive this call, so no texture pointer is held while textures are
    // updated or destroyed between calls.
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Rows come out packed, with no padding between them. When SDL fails to read, the vector has
// already been resized, so its contents mean nothing on false.
bool SdlDevice::ReadPixels(std::vector<std::uint8_t>& rgba) {
    int w = width(), h = height();
    if (w <= 0 || h <= 0) return false;
    rgba.resize(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0)
        return false;
    // Blending leaves alpha values in the target that are not part of the picture; bytes 3, 7, 11
    // and so on are set so that the result is opaque.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

void SdlDevice::BeginFrameArea(Color clear, int x, int y, int width, int height) {
    // An offscreen device's surface keeps its frame by itself.
    if (kept_ && SDL_SetRenderTarget(renderer_, kept_) == 0) {
        drawingKept_ = true;
    } else if (window_ || !surface_) {
        BeginFrame(clear);
        return;
    }
    SDL_Rect area{x, y, width, height};
    // This clip serves the fill below; Draw sets a clip of its own for each batch.
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &area);
}

// Needs a kept texture. The target is switched back first, because a texture cannot be copied onto
// itself, and blending is off so the copy replaces the window's pixels exactly.
void SdlDevice::ShowKept() {
    SDL_SetRenderTarget(renderer_, nullptr);
    drawingKept_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
}

void SdlDevice::PresentAgain() {
    if (!window_ || !kept_ || !shown_) return;
    // SDL does not promise the back buffer's contents after a present, so the kept picture is
    // copied again before the second one.
    ShowKept();
    SDL_RenderPresent(renderer_);
}

void SdlDevice::EndFrame() {
    // The copy has to precede showing and presenting, as until then the window's own buffer lacks
    // this frame.
    if (drawingKept_) ShowKept();
    if (window_) {
        // Hidden until now, so the player never sees the empty window the desktop would
        // paint while the game loads its first scene.
        if (!shown_) {
            SDL_ShowWindow(window_);
            shown_ = true;
        }
        SDL_RenderPresent(renderer_);
    } else {
        // Nothing to show, but the frame is finished here, not at the next read.
        SDL_RenderFlush(renderer_);
    }
}

const char* SdlDevice::rendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "unknown";
    return info.name;
}

bool SdlDevice::fullscreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP is more than one bit and shares one with ordinary full screen,
    // hence the comparison with the whole mask.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                          SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlDevice::SetFullscreen(bool on) {
    Placement();  // the windowed size and position, before full screen covers them
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

WindowPlacement SdlDevice::Placement() const {
    if (!window_) return windowed_;
    const bool full = fullscreen();
    // In full screen SDL would report the full-screen size, so the stored values are left alone: a
    // 400 × 700 window still reads 400 × 700 there, with fullScreen set.
    if (!full) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
        windowed_.hasPosition = true;
    }
    WindowPlacement now = windowed_;
    now.fullScreen = full;
    return now;
}

void SdlDevice::WindowSizeInPoints(int& width, int& height) const {
    if (window_) {
        SDL_GetWindowSize(window_, &width, &height);
    } else {
        width = this->width();
        height = this->height();
    }
}

Vec2 SdlDevice::WindowPointToTarget(float x, float y) const {
    int pw = 0, ph = 0;
    WindowSizeInPoints(pw, ph);
    if (pw <= 0 || ph <= 0) return {x, y};
    // On a window 400 points wide with 800 pixels, x = 150 becomes 300. Offscreen both sizes are
    // equal and the point stays as it is.
    return {x * width() / static_cast<float>(pw), y * height() / static_cast<float>(ph)};
}

}  // namespace engine::render
