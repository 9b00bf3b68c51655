/*
 * Walks the live objects of a world and turns each layout fault into a line of text, so an empty
 * result means a clean screen. Labels are measured first, in canvas units; active buttons are then
 * gathered and checked in screen pixels, against the screen, their list's viewport and each other.
 * Nothing is changed, so the caller must have opened and laid out the menu beforehand.
 */
#include "tests/menus/layout_problems.h"

#include <sstream>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace menus::test {

namespace {

// Builds the path from the root down by putting each parent's name in front, as in
// Canvas/Panel/Play, since a bare name may occur more than once.
std::string Describe(const engine::Object& o) {
    std::string path = o.name();
    for (const engine::Object* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// True only if the rectangles share more than the tolerance on both axes. With a tolerance of 1,
// spans 0 to 100 and 99 to 200 merely touch, while 98 to 200 overlaps.
bool Overlap(const engine::Rect& a, const engine::Rect& b, float tolerance) {
    return a.x + tolerance < b.xMax() && b.x + tolerance < a.xMax() && a.y + tolerance < b.yMax() &&
           b.y + tolerance < a.yMax();
}

}  // namespace

std::vector<std::string> LayoutProblems(engine::World& world, Screen screen) {
    std::vector<std::string> problems;
    // At a width of 720 this is 0.5, so the slack of 2 / px below is 4 canvas units, or two screen
    // pixels.
    const float px = static_cast<float>(screen.width) / 1440.0f;  // screen pixels per canvas unit
    for (engine::ui::Label* label : world.FindObjectsOfType<engine::ui::Label>()) {
        if (!label->isActiveAndEnabled() || label->text().empty()) continue;
        engine::Rect box = label->rectTransform().rect();
        // Wrapped text is measured at the box's width, so a long text shows up as too tall;
        // unwrapped text shows up as too wide.
        engine::Vec2 needed =
            label->wrapping() ? label->PreferredSize(box.width) : label->PreferredSize();
        // Text may overhang by a pixel of rounding, not by a letter.
        if (needed.x > box.width + 2.0f / px || needed.y > box.height + 2.0f / px) {
            std::ostringstream line;
            line << Describe(label->object()) << " '" << label->text() << "' needs " << needed.x
                 << " x " << needed.y << ", has " << box.width << " x " << box.height;
            problems.push_back(line.str());
        }
    }
    std::vector<engine::ui::Button*> buttons;
    for (engine::ui::Button* button : world.FindObjectsOfType<engine::ui::Button>()) {
        if (button->isActiveAndEnabled()) buttons.push_back(button);
    }
    const engine::Rect area{0, 0, static_cast<float>(screen.width),
                            static_cast<float>(screen.height)};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::Object& a = buttons[i]->object();
        engine::Rect ra = a.GetComponent<engine::ui::RectTransform>()->ScreenRect();
        if (ra.x < area.x - 1 || ra.y < area.y - 1 || ra.xMax() > area.xMax() + 1 ||
            ra.yMax() > area.yMax() + 1) {
            problems.push_back(Describe(a) + " leaves the screen");
        }
        // A button in a list should be in view without scrolling.
        if (auto* list = a.GetComponentInParent<engine::ui::ScrollView>()) {
            engine::Rect view = list->viewport()->ScreenRect();
            // Only the vertical extent is compared, with a pixel of slack at either end.
            if (ra.y < view.y - 1 || ra.yMax() > view.yMax() + 1)
                problems.push_back(Describe(a) + " is scrolled away");
        }
        // Starting after i compares each pair once, so an overlap is not reported twice.
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
            const engine::Object& b = buttons[j]->object();
            // A button nested in another lies over it by nature.
            if (a.IsChildOf(&b) || b.IsChildOf(&a)) continue;
            // Modal windows lie over the screen by design; compare within one canvas.
            if (a.GetComponentInParent<engine::ui::Canvas>() !=
                b.GetComponentInParent<engine::ui::Canvas>())
                continue;
            engine::Rect rb = b.GetComponent<engine::ui::RectTransform>()->ScreenRect();
            if (Overlap(ra, rb, 1.0f)) problems.push_back(Describe(a) + " overlaps " + Describe(b));
        }
    }
    return problems;
}

}  // namespace menus::test
