/*
 * Builds the panel in one pass: a caption, the level label and a pulsing Play button, all under
 * the panel's object. The level label is stored in the menu's upNext so its text can be changed
 * later. The button's click keeps the raw menu pointer, so the menu must not be null and must
 * outlive the button.
 */
#include "menus/up_next_panel.h"

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "menus/main_menu.h"
#include "presentation/pulse.h"
#include "presentation/ui_kit.h"

namespace menus {

namespace kit = presentation::kit;

engine::ui::RectTransform* BuildUpNextPanel(engine::World& world, engine::Object* parent,
                                            MainMenu* menu) {
    engine::ui::Image* panel =
        kit::Panel(world, "UpNextPanel", parent, UP_NEXT_PANEL_SIZE, "UI.Panel");
    engine::Object* p = &panel->object();
    engine::ui::Label* caption =
        kit::Text(world, "Caption", p, {760, 90}, "Up next", 58, kit::Look::OnPanel, {},
                  engine::ui::TextAnchor::MiddleLeft);
    // Both labels hang from the panel's top left corner: the caption covers 50 to 140 units below
    // the top edge, and the level label starts at 145.
    kit::Place(caption->rectTransform(), {0, 1}, {0, 1}, {70, -50}, {760, 90});
    menu->upNext = kit::Text(world, "UpNext", p, {800, 130}, "One Cup: 1", 86, kit::Look::OnPanel,
                             {}, engine::ui::TextAnchor::MiddleLeft);
    kit::Place(menu->upNext->rectTransform(), {0, 1}, {0, 1}, {70, -145}, {800, 130});

    kit::ButtonStyle play;
    play.sprite = "UI.Button.Go";
    play.hasDisabled = false;
    play.icon = "UI.Icon.Play";
    play.iconSize = 100;
    play.iconOffset = {-105, 0};
    play.fontSize = 80;
    play.textInset = {110, 20};
    engine::ui::Button* go = kit::MakeButton(world, "Play", p, {400, 170}, "Play", play,
                                             [menu] { menu->LoadNextLevel(); });
    // Pivot in the middle: the pulse grows the button about its centre.
    kit::Place(*go, {1, 0.5f}, {0.5f, 0.5f}, {-260, 0}, {400, 170});
    // A gentle pulse draws the eye to the way on.
    auto* animator = go->object().AddComponent<engine::anim::Animator>();
    engine::anim::BounceOptions bounce;
    bounce.scale = 1.05f;
    bounce.period = 1.2f;
    engine::anim::BuildBounce(*animator, bounce);
    go->object().AddComponent<presentation::Pulse>();
    return &panel->rectTransform();
}

}  // namespace menus
