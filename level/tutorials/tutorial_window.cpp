/*
 * Builds the windows and hint panels of the tutorials from UI kit parts. A window is laid out from
 * the top down with a running height `y`, measured from the window's centre, while its buttons are
 * placed from the bottom edge. The objects are returned to the caller, which decides when to show
 * and hide them; the window's behaviour comes only from the callbacks handed in.
 */
#include "level/tutorials/tutorial_window.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "presentation/ui_kit.h"
#include "themes/theme.h"

namespace level {

namespace kit = presentation::kit;
using engine::Vec2;

namespace {

constexpr float WINDOW_WIDTH = 1260.0f;
constexpr float PICTURE_HEIGHT = 680.0f;

}  // namespace

engine::ui::Canvas* BuildTutorialCanvas(engine::World& world) {
    // Over the level screen's modals (order 1) and the selector, under nothing else.
    return engine::ui::CreateCanvas(world, "TutorialCanvas", "Modals", 5);
}

TutorialWindow BuildTutorialWindow(engine::World& world, engine::Object* parent,
                                   const std::string& name, const TutorialWindowText& content,
                                   std::function<void()> onButton,
                                   std::function<void()> onSecondButton) {
    // Either a sprite or a reserved demonstration area calls for the taller window; without them
    // `pictureArea` stays null.
    const bool hasPicture = content.demoArea || !content.picture.empty();
    const float height = hasPicture ? 1700.0f : 1080.0f;
    TutorialWindow result;
    engine::ui::Image* window = kit::Modal(world, name, parent, {WINDOW_WIDTH, height});
    result.window = &window->object();
    // The kit hands back the inner window, whose parent is the shade. The shade gets the same name
    // because it is the object that stands for the whole window.
    result.shade = window->object().parent();
    result.shade->SetName(name);

    float top = height * 0.5f;
    kit::Text(world, "Title", result.window, {WINDOW_WIDTH - 120, 170}, content.title, 84,
              kit::Look::Title, {0, top - 130});
    // At height 1700 the top is 850: the title is centred at 720, the picture runs from 610 down
    // to -70, and the text from -100 to -520, above the buttons at -700. Without a picture the top
    // is 540 and the text runs from 300 to -120, above buttons at -390. Changing one height means
    // checking the rest still fit.
    float y = top - 240;
    if (hasPicture) {
        engine::ui::Image* inset = kit::Panel(world, "PictureArea", result.window,
                                              {WINDOW_WIDTH - 160, PICTURE_HEIGHT}, "UI.Panel.Inset");
        kit::Place(*inset, {0.5f, 0.5f}, {0.5f, 1}, {0, y}, {WINDOW_WIDTH - 160, PICTURE_HEIGHT});
        result.pictureArea = &inset->rectTransform();
        if (!content.picture.empty()) {
            engine::ui::Image* picture = kit::Picture(world, "Picture", &inset->object(), {520, 520},
                                                      content.picture,
                                                      themes::Theme::ATLAS_TRACK_COMPONENTS);
            picture->SetPreserveAspect(true);
        }
        // Moves past the picture plus a gap of 30, so the text below needs no case of its own.
        y -= PICTURE_HEIGHT + 30;
    }
    const float textHeight = 420.0f;
    kit::Text(world, "Text", result.window, {WINDOW_WIDTH - 160, textHeight}, content.text, 62,
              kit::Look::OnPanel, {0, y - textHeight * 0.5f}, engine::ui::TextAnchor::MiddleCenter,
              true);
    kit::ButtonStyle style;
    style.fontSize = 70;
    const float buttonY = -height * 0.5f + 150;
    // With no caption for a second button, `onSecondButton` is dropped and the closing button sits
    // in the middle; otherwise the two stand 240 either side of it.
    if (content.secondButton.empty()) {
        kit::WindowButton(world, "Close", result.window, {0, buttonY}, content.button, style,
                          std::move(onButton));
    } else {
        kit::ButtonStyle alt = style;
        alt.sprite = "UI.Button.Alt";
        alt.hasDisabled = false;
        kit::WindowButton(world, "More", result.window, {-240, buttonY}, content.secondButton,
                          alt, std::move(onSecondButton));
        kit::WindowButton(world, "Close", result.window, {240, buttonY}, content.button, style,
                          std::move(onButton));
    }
    return result;
}

// The panel is centred on its anchor point: with `anchorY` 0 and `y` 430, its height of 240 covers
// 310 to 550 above the parent's bottom edge.
engine::Object* BuildHint(engine::World& world, engine::Object* parent, const std::string& name,
                          const std::string& text, const std::string& icon, float anchorY,
                          float y) {
    const Vec2 size{1240, 240};
    engine::ui::Image* panel = kit::Panel(world, name, parent, size, "UI.Panel");
    kit::Place(*panel, {0.5f, anchorY}, {0.5f, 0.5f}, {0, y}, size);
    engine::ui::Image* picture = kit::Picture(world, "Icon", &panel->object(), {150, 150}, icon);
    kit::Place(*picture, {0, 0.5f}, {0.5f, 0.5f}, {130, 0}, {150, 150});
    engine::ui::Label* label = kit::Text(world, "Text", &panel->object(), {990, 210}, text, 60,
                                         kit::Look::OnPanel, {}, engine::ui::TextAnchor::MiddleLeft,
                                         true);
    // Pinned by its left edge at 230, clear of the icon, which ends at 205; its width of 990 ends
    // at 1220, inside the panel's 1240.
    kit::Place(*label, {0, 0.5f}, {0, 0.5f}, {230, 0}, {990, 210});
    return &panel->object();
}

}  // namespace level
