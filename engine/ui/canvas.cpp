/*
 * Fits a UI tree to the screen, draws it and finds what lies under a touch. CollectDrawItems runs
 * Refresh first, so drawing uses the current layout, then DrawObject walks the tree parent first,
 * handing alpha and clip downwards. RaycastObject walks in the same order and counts depth, so a
 * graphic drawn later gets a higher number. Both walks stop at an enabled nested canvas, which
 * starts its own walk and collects for itself what its ancestors impose.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

// The level camera shows 5 world units of height.
constexpr float DEFAULT_VISIBLE_WORLD_HEIGHT = 5.0f;

const CanvasGroup* LiveGroup(const Object& o) {
    const CanvasGroup* g = o.GetComponent<CanvasGroup>();
    return g && g->isActiveAndEnabled() ? g : nullptr;
}

const RectMask* LiveMask(const Object& o) {
    const RectMask* m = o.GetComponent<RectMask>();
    return m && m->isActiveAndEnabled() ? m : nullptr;
}

// Narrows the context's clip to a mask's element (target pixels).
void ClipTo(UiDrawContext& context, const RectTransform& rt) {
    Rect r = rt.ScreenRect();
    // Screen y runs up and target y down, so the rectangle's top edge, yMax, becomes the smaller
    // target y.
    Vec2 topLeft = context.render.layout.ScreenToTarget({r.x, r.yMax()});
    float x0 = topLeft.x, y0 = topLeft.y, x1 = x0 + r.width, y1 = y0 + r.height;
    if (context.clipped) {
        x0 = std::max(x0, context.clipX);
        y0 = std::max(y0, context.clipY);
        x1 = std::min(x1, context.clipX + context.clipWidth);
        y1 = std::min(y1, context.clipY + context.clipHeight);
    }
    context.clipped = true;
    context.clipX = x0;
    context.clipY = y0;
    // Clips only ever shrink: 0..100 met by a mask at 60..160 leaves 60..100, width 40. Rectangles
    // that don't meet would give a negative width, so it is held at 0 and nothing shows.
    context.clipWidth = std::max(0.0f, x1 - x0);
    context.clipHeight = std::max(0.0f, y1 - y0);
}

}  // namespace

void Canvas::Awake() {
    rectTransform();
}

void Canvas::OnEnable() {
    RenderableComponent::OnEnable();
    // Registering comes before Refresh because Ensure creates the UI system if needed, and Refresh
    // falls back to the default screen size without one.
    UiSystem::Ensure(runtime()).Register(this);
    Refresh();
}

void Canvas::OnDisable() {
    RenderableComponent::OnDisable();
    // Of may give null here; unlike Ensure, it is not used to create a system just to leave it.
    if (UiSystem* ui = UiSystem::Of(runtime())) ui->Unregister(this);
}

RectTransform& Canvas::rectTransform() {
    // Found or added on demand and then cached, so callers can rely on a reference even when the
    // object was built without a RectTransform.
    if (!rect_ || rect_->isDestroyed()) {
        rect_ = GetComponent<RectTransform>();
        if (!rect_) rect_ = object().AddComponent<RectTransform>();
    }
    return *rect_;
}

void Canvas::SetWorldCamera(render::Camera* camera) {
    camera_ = camera ? camera->Ref<render::Camera>() : WeakRef<render::Camera>();
    // Tells "never set" from "set, then destroyed". In the second case worldCamera gives null and
    // does not switch to the main camera.
    hasCamera_ = camera != nullptr;
}

render::Camera* Canvas::worldCamera() const {
    if (hasCamera_) return camera_.get();
    return render::Camera::Main(world());
}

float Canvas::canvasUnitsPerWorldUnit() const {
    Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    float canvasHeight = root->rectTransform().rect().height;
    float visible = DEFAULT_VISIBLE_WORLD_HEIGHT;
    if (render::Camera* cam = worldCamera()) visible = 2.0f * cam->orthographicSize();
    // orthographicSize is half the visible height: a canvas 2560 high with a size of 2.5 gives
    // 2560 / 5 = 512.
    return canvasHeight / visible;
}

bool Canvas::isRootCanvas() const {
    for (Object* o = object().parent(); o; o = o->parent()) {
        // A disabled canvas above does not count, so a nested canvas acts as a root while those
        // above it are off.
        if (const Canvas* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    }
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Object* o = object().parent(); o; o = o->parent()) {
        // The loop doesn't stop at the first match: the last one found is the outermost enabled
        // canvas.
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    }
    return root;
}

float Canvas::scaleFactor() const {
    // Refresh stores a factor only on a root canvas, so a nested one must ask its root; its own
    // field may be stale.
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    return root->scaleFactor_;
}

void Canvas::Refresh() {
    RectTransform& rt = rectTransform();
    if (!isRootCanvas()) {
        // A canvas can change from root to nested, so the driven state is taken back before its
        // ordinary layout.
        rt.SetDrivenByCanvas(false);
        rt.ApplyLayout();
        return;
    }
    UiSystem* ui = UiSystem::Of(runtime());
    Vec2 screen = ui ? ui->screenSize()
                     : Vec2{static_cast<float>(render::ScreenLayout::DEFAULT_WIDTH),
                            static_cast<float>(render::ScreenLayout::DEFAULT_HEIGHT)};
    // A 1440 × 1280 area gives (1 + 0.5) × 0.5 = 0.75, and so a canvas of 1920 × about 1707 units.
    // A positive factor is also needed for the divisions below.
    float s = ScaleFactorFor(screen.x, screen.y);
    if (s <= 0.0f) return;  // a minimised window: keep the last layout
    scaleFactor_ = s;
    rt.SetDrivenByCanvas(true);
    Transform& t = transform();
    Vec3 position{screen.x * 0.5f, screen.y * 0.5f, t.localPosition().z};
    // Each part is written only when it differs, so a Refresh with nothing changed leaves the
    // Transform alone. The z position is kept as it was.
    if (!(t.localPosition() == position)) t.SetLocalPosition(position);
    if (!(t.localScale() == Vec3{s, s, 1.0f})) t.SetLocalScale({s, s, 1.0f});
    if (!(t.localEulerAngles() == Vec3{})) t.SetLocalEulerAngles({});
    Vec2 size{screen.x / s, screen.y / s};
    if (!(rt.pivot() == Vec2{0.5f, 0.5f}) || !(rt.sizeDelta() == size)) {
        rt.Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    } else {
        rt.ApplyLayout();
    }
}

void Canvas::InheritedState(UiDrawContext& context) const {
    // Starts at the parent because DrawObject applies this object's own group and mask. Starting
    // at the object itself would count a group alpha of 0.5 twice, giving 0.25.
    for (Object* o = object().parent(); o; o = o->parent()) {
        if (const CanvasGroup* g = LiveGroup(*o)) context.alpha *= g->alpha();
        if (LiveMask(*o)) {
            if (auto* rt = o->GetComponent<RectTransform>()) ClipTo(context, *rt);
        }
    }
}

void Canvas::CollectDrawItems(const render::RenderContext& context, render::DrawList& out) {
    Refresh();
    UiDrawContext dc{context, out, UiSystem::Of(runtime())};
    dc.sortingLayer = context.sortingLayers.Value(sortingLayerName_);
    dc.sortingOrder = sortingOrder_;
    // Read after Refresh, which may just have changed it.
    dc.scaleFactor = scaleFactor();
    if (!isRootCanvas()) InheritedState(dc);
    DrawObject(object(), dc, true);
}

void Canvas::DrawObject(Object& object, UiDrawContext& context, bool isSelf) {
    if (object.isDestroyed() || !object.activeInHierarchy()) return;
    if (!isSelf) {
        // The walk's starting object is exempt through isSelf; otherwise the canvas would stop at
        // itself and draw nothing.
        if (const Canvas* c = object.GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return;
    }
    // Works on a copy, so the alpha and clip set here reach this object and its descendants but
    // not its siblings.
    UiDrawContext local = context;
    if (const CanvasGroup* g = LiveGroup(object)) local.alpha *= g->alpha();
    // Alpha is only multiplied on the way down, so at zero the whole subtree can be skipped.
    if (local.alpha <= 0.0f) return;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* g = dynamic_cast<Graphic*>(c.get())) g->Draw(local);
    }
    // The mask takes effect after the object's own graphics are drawn: it clips its children, not
    // itself.
    if (LiveMask(object)) {
        if (auto* rt = object.GetComponent<RectTransform>()) ClipTo(local, *rt);
    }
    // Children may be added while drawing (never by our graphics, but be safe).
    std::vector<Object*> children = object.children();
    for (Object* child : children) DrawObject(*child, local, false);
}

void Canvas::Raycast(Vec2 screen, int sortingLayerValue, int canvasIndex, std::vector<Hit>& out) {
    if (!isActiveAndEnabled()) return;
    // A nested canvas is hidden from touches by what hides its subtree above it.
    for (Object* o = object().parent(); o; o = o->parent()) {
        if (const CanvasGroup* g = LiveGroup(*o); g && !g->blocksRaycasts()) return;
        if (LiveMask(*o)) {
            auto* rt = o->GetComponent<RectTransform>();
            if (rt && !rt->ScreenRect().Contains(screen)) return;
        }
    }
    // The part of the sort key shared by this canvas's hits; RaycastObject fills in the graphic
    // and depth for each.
    Hit key{nullptr, sortingLayerValue, sortingOrder_, canvasIndex, 0};
    int depth = 0;
    RaycastObject(object(), screen, key, depth, out);
}

void Canvas::RaycastObject(Object& object, Vec2 screen, const Hit& key, int& depth,
                           std::vector<Hit>& out) {
    if (object.isDestroyed() || !object.activeInHierarchy()) return;
    if (&object != &this->object()) {
        if (const Canvas* c = object.GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return;
    }
    // Only blocksRaycasts matters here. Group alpha is not looked at, so fading a group out does
    // not by itself let touches through.
    if (const CanvasGroup* g = LiveGroup(object); g && !g->blocksRaycasts()) return;
    for (const auto& c : object.components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g || !g->raycastTarget()) continue;
        // Counts each live raycast target, hit or not, and runs on through the whole walk by
        // reference. If a touch hits the first and third of three targets, their depths are 1 and
        // 3.
        ++depth;
        if (g->HitTest(screen)) {
            Hit hit = key;
            hit.graphic = g;
            hit.depth = depth;
            out.push_back(hit);
        }
    }
    // Nothing below a mask is reachable outside it.
    if (LiveMask(object)) {
        // Tested after the object's own graphics, so these can be hit outside the mask's rectangle
        // while its children cannot.
        auto* rt = object.GetComponent<RectTransform>();
        if (rt && !rt->ScreenRect().Contains(screen)) return;
    }
    for (Object* child : object.children()) RaycastObject(*child, screen, key, depth, out);
}

}  // namespace engine::ui
