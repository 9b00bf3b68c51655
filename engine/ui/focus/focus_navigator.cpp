/*
 * Moves a key-driven focus among the selectables on screen and draws a frame around the focused
 * one. BeginFrame turns key presses into Move and Confirm calls, then UpdateHighlight brings the
 * frame into line with focused_ and visible_. Move picks its target from Candidates, which filters
 * the world's selectables through Reachable; Confirm sends a tap through the UI system's events. A
 * touch clears only visible_, so the next arrow shows the focus on the button it was on. The frame
 * becomes a child of the focused button, so it follows that button's layout without being placed
 * again each frame.
 */
#include "engine/ui/focus/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/focus/key_focus_off.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"

namespace engine::ui {

namespace {

// The frame's bar thickness and its gap outside the button, canvas units.
constexpr float FRAME_WIDTH = 10.0f;
constexpr float FRAME_GAP = 6.0f;
constexpr const char* HIGHLIGHT_NAME = "Key Focus";
constexpr float SLIDER_STEP = 0.1f;

// Falls back to the origin without a RectTransform; buttons that passed Reachable have one.
Vec2 Centre(const Selectable& button) {
    const auto* rect = button.object().GetComponent<RectTransform>();
    return rect ? rect->ScreenRect().center() : Vec2{};
}

Vec2 Step(FocusNavigator::Direction d) {
    switch (d) {
        case FocusNavigator::Direction::Up: return {0, 1};
        case FocusNavigator::Direction::Down: return {0, -1};
        case FocusNavigator::Direction::Left: return {-1, 0};
        case FocusNavigator::Direction::Right: return {1, 0};
    }
    return {};
}

// An object counts as inside itself, and a null object is inside nothing.
bool IsInside(const Object* o, const Object* root) {
    for (; o; o = o->parent()) {
        if (o == root) return true;
    }
    return false;
}

}  // namespace

FocusNavigator::~FocusNavigator() = default;

FocusNavigator* FocusNavigator::Of(const Runtime& runtime) {
    return runtime.GetSystem<FocusNavigator>();
}

FocusNavigator& FocusNavigator::Ensure(Runtime& runtime) {
    if (FocusNavigator* nav = Of(runtime)) return *nav;
    UiSystem::Ensure(runtime);
    return runtime.AddSystem(std::make_unique<FocusNavigator>(runtime));
}

render::Color FocusNavigator::highlightColor() const {
    std::optional<render::Color> themed = colorSource_ ? colorSource_() : std::nullopt;
    return themed.value_or(render::Color(1.0f, 0.82f, 0.25f, 1.0f));
}

// Returns a deactivated or covered button too: callers that act on it must also ask Reachable.
Selectable* FocusNavigator::focused() const {
    Selectable* b = focused_.get();
    if (!b || b->object().isDestroyed()) return nullptr;
    return b;
}

Object* FocusNavigator::highlight() const {
    Object* h = highlight_.get();
    return h && !h->isDestroyed() && h->activeInHierarchy() ? h : nullptr;
}

// The plain state checks come first and the raycast last, so the costlier search runs only for
// buttons that could pass. KeyOnlyButton qualifies through the click handler it inherits from
// Button.
bool FocusNavigator::Reachable(Selectable& button) const {
    Object& o = button.object();
    if (o.isDestroyed() || !o.activeInHierarchy() || !button.isActiveAndEnabled() ||
        !button.IsInteractable() ||
        (!dynamic_cast<IPointerClickHandler*>(&button) && !dynamic_cast<Slider*>(&button)))
        return false;
    const auto* rect = o.GetComponent<RectTransform>();
    if (!rect) return false;
    Rect r = rect->ScreenRect();
    if (r.width <= 0 || r.height <= 0) return false;
    const UiSystem* ui = UiSystem::Of(runtime_);
    if (!ui) return false;
    Vec2 size = ui->screenSize();
    Vec2 c = r.center();
    // Only the centre has to be on screen: a button cut off at the edge still counts while its
    // middle shows.
    if (c.x < 0 || c.y < 0 || c.x > size.x || c.y > size.y) return false;
    // The frame itself never takes touches, so it cannot hide the button it surrounds.
    Object* top = const_cast<UiSystem*>(ui)->events().Raycast(c);
    // A hit on a child, such as a caption, counts as the button. No hit at all means unreachable,
    // so something at the centre must take touches.
    return top && IsInside(top, &o);
}

std::vector<Selectable*> FocusNavigator::Candidates() const {
    std::vector<Selectable*> out;
    for (Selectable* b : runtime_.world().FindObjectsOfType<Selectable>()) {
        if (Reachable(*b)) out.push_back(b);
    }
    return out;
}

// Taking a step Right from (0, 0): (100, 30) scores 100 + 2 * 30 = 160 and (120, 0) scores 120, so
// the straighter point wins although it is further along. (50, 120) is dropped, as 120 across is
// more than twice 50.
int FocusNavigator::NearestIndex(const std::vector<Vec2>& points, Vec2 from, Direction direction) {
    Vec2 step = Step(direction);
    int best = -1;
    float bestScore = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vec2 v = points[i] - from;
        // The dot product with the unit step gives the distance ahead; the cross product below
        // gives the distance to the side.
        float along = v.x * step.x + v.y * step.y;
        if (along < 1.0f) continue;  // beside or behind: not this way
        float across = std::fabs(v.x * step.y - v.y * step.x);
        // Far more across than along (the back button above an inventory slot a little to its
        // left) is another direction's business.
        if (across > 2.0f * along) continue;
        float score = along + 2.0f * across;
        // The strict comparison keeps the earlier point on a tie, so the order of the candidates
        // decides.
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// The two lists grow in step, so the index found among the centres also picks the button. It is
// not an index into candidates, which may contain the skipped button.
Selectable* FocusNavigator::Nearest(const std::vector<Selectable*>& candidates,
                                    const Selectable* from, Direction direction) {
    if (!from) return nullptr;
    std::vector<Vec2> centres;
    std::vector<Selectable*> others;
    for (Selectable* b : candidates) {
        if (b == from) continue;
        others.push_back(b);
        centres.push_back(Centre(*b));
    }
    int i = NearestIndex(centres, Centre(*from), direction);
    return i < 0 ? nullptr : others[static_cast<std::size_t>(i)];
}

Selectable* FocusNavigator::FirstCandidate() const {
    // The topmost row first, then the leftmost in it (rows within a few pixels count as one).
    Selectable* best = nullptr;
    Vec2 bestCentre;
    for (Selectable* b : Candidates()) {
        Vec2 c = Centre(*b);
        // With (300, 500) as best, (100, 498) takes over: 2 pixels lower is the same row, and it
        // lies further left. After that (50, 490) loses, being 8 pixels below the new best. The
        // row is measured from the current best, not from the first button found.
        if (!best || c.y > bestCentre.y + 4.0f ||
            (std::fabs(c.y - bestCentre.y) <= 4.0f && c.x < bestCentre.x)) {
            best = b;
            bestCentre = c;
        }
    }
    return best;
}

// Takes the button without asking Reachable; Move and Confirm ask when they next use it. Both
// fields must be set before UpdateHighlight, which reads them.
void FocusNavigator::Focus(Selectable* button) {
    focused_ = button ? button->Ref<Selectable>() : WeakRef<Selectable>();
    visible_ = button != nullptr;
    UpdateHighlight();
}

bool FocusNavigator::Move(Direction direction) {
    Selectable* current = focused();
    // A focus that was lost, covered or disabled starts over at the first candidate instead of
    // moving on from its old place. With no candidate this hides the focus and returns false.
    if (!current || !Reachable(*current)) {
        Focus(FirstCandidate());
        return focused() != nullptr;
    }
    if (!visible_) {  // the key that shows the focus does not also move it
        Focus(current);
        return true;
    }
    if (auto* slider = dynamic_cast<Slider*>(current);
        slider && (direction == Direction::Left || direction == Direction::Right)) {
        // Left and right turn a focused slider down and up a tenth of its range.
        float step = direction == Direction::Right ? SLIDER_STEP : -SLIDER_STEP;
        // The clamp stops at the ends, so 0.95 plus a step becomes 1. The key counts as used even
        // there, so Left and Right do not leave a slider.
        slider->SetNormalizedValue(std::clamp(slider->normalizedValue() + step, 0.0f, 1.0f));
        return true;
    }
    Selectable* next = Nearest(Candidates(), current, direction);
    if (!next) return false;
    Focus(next);
    return true;
}

bool FocusNavigator::Confirm() {
    Selectable* b = focused();
    // Reachable is asked again because the button may have been covered or disabled since it took
    // the focus. While the focus is hidden, Return and Space press nothing and do not show it.
    if (!visible_ || !b || !Reachable(*b)) return false;
    UiSystem& ui = UiSystem::Ensure(runtime_);
    ui.events().Activate(&b->object(), Centre(*b));
    return true;
}

void FocusNavigator::BeginFrame(Runtime& runtime) {
    const input::Input* in = input::Input::Of(runtime);
    if (!in) return;
    // Touches come before keys, so an arrow pressed in the same frame as a new touch shows the
    // focus again.
    for (const input::Touch& t : in->touches()) {
        if (t.phase == input::TouchPhase::Began) visible_ = false;
    }
    using input::Key;
    static constexpr std::pair<Key, Direction> ARROWS[] = {
        {Key::Up, Direction::Up},
        {Key::Down, Direction::Down},
        {Key::Left, Direction::Left},
        {Key::Right, Direction::Right},
    };
    bool confirm = in->GetKeyDown(Key::Return) || in->GetKeyDown(Key::Space);
    bool any = confirm;
    for (auto [key, direction] : ARROWS) any = any || in->GetKeyDown(key);
    // The world is searched only while the focus shows or a key asks for it.
    if ((any || visible_) && suppressed()) visible_ = false;
    else if (any) {
        // Arrows pressed in the same frame each act, in table order: with the focus hidden, Up
        // shows it and Right then moves it. Confirm comes after them and presses the button they
        // ended on.
        for (auto [key, direction] : ARROWS) {
            if (in->GetKeyDown(key)) Move(direction);
        }
        if (confirm) Confirm();
    }
    // Runs without a key press too, since a touch, Hide or the loss of the button changes only the
    // state and leaves the frame to be hidden here.
    UpdateHighlight();
}

bool FocusNavigator::suppressed() const {
    for (const KeyFocusOff* off : runtime_.world().FindObjectsOfType<KeyFocusOff>()) {
        if (off->Holds()) return true;
    }
    return false;
}

void FocusNavigator::SceneUnloading(Runtime&) {
    // The buttons go with the scene; the next one starts with the focus hidden but keeps
    // whether the player was using keys: the first arrow shows it again.
    focused_.reset();
    // With the reference gone, UpdateHighlight builds a new frame when the focus next shows.
    highlight_.reset();
    visible_ = false;
}

void FocusNavigator::UpdateHighlight() {
    Selectable* b = visible_ ? focused() : nullptr;
    Object* frame = highlight_.get();
    if (frame && frame->isDestroyed()) frame = nullptr;
    if (!b) {
        if (frame) frame->SetActive(false);
        return;
    }
    if (!frame) {
        RectTransform* root = CreateUiObject(runtime_.world(), HIGHLIGHT_NAME, nullptr);
        frame = &root->object();
        struct Bar {
            const char* name;
            Vec2 anchorMin, anchorMax, pivot, size;
        };
        // Each bar stretches along one edge of the root, where size 0 adds nothing to its length.
        // Its pivot lies on the side facing the root, so its thickness grows outwards: Top has its
        // pivot at its own bottom edge.
        static constexpr Bar BARS[] = {
            {"Top", {0, 1}, {1, 1}, {0.5f, 0}, {0, FRAME_WIDTH}},
            {"Bottom", {0, 0}, {1, 0}, {0.5f, 1}, {0, FRAME_WIDTH}},
            {"Left", {0, 0}, {0, 1}, {1, 0.5f}, {FRAME_WIDTH, 0}},
            {"Right", {1, 0}, {1, 1}, {0, 0.5f}, {FRAME_WIDTH, 0}},
        };
        for (const Bar& bar : BARS) {
            Image* img = CreateImage(runtime_.world(), bar.name, frame, {0, 0}, highlightColor());
            // Otherwise a touch on a bar, outside the button's rectangle, would reach the button
            // as the bar's ancestor.
            img->SetRaycastTarget(false);
            img->object().GetComponent<RectTransform>()->Set(bar.anchorMin, bar.anchorMax,
                                                              bar.pivot, {0, 0}, bar.size);
        }
        highlight_ = frame->Ref();
    }
    Object& target = b->object();
    if (frame->parent() == &target && frame->activeSelf()) return;  // already framed
    // Reparenting has to come before the children are counted: the count then includes the frame,
    // and size minus one is the last place.
    if (frame->parent() != &target) frame->SetParent(&target, false);
    // Drawn last among the button's children, over its caption.
    frame->SetSiblingIndex(static_cast<int>(target.children().size()) - 1);
    // Negative insets push the root outwards: a button of 100 by 40 units gets a root of 112 by
    // 52, with the bars outside that.
    frame->GetComponent<RectTransform>()->Stretch(-FRAME_GAP, -FRAME_GAP, -FRAME_GAP, -FRAME_GAP);
    const render::Color color = highlightColor();
    for (Image* img : frame->GetComponentsInChildren<Image>()) img->SetColor(color);
    frame->SetActive(true);
}

}  // namespace engine::ui
