/*
 * Builds the canvas side of the scene in one pass: a panel of widgets and, apart from it, a
 * scrolling list of rows. Widgets are created under their parent, then given a rectangle and a
 * look. The ShowcaseController supplies the sprites and is handed pointers to the labels,
 * animators and emitters. After that, control runs the other way, from a click or slider move
 * through a listener into the controller. The listeners hold the controller by reference, so it
 * must outlive the widgets.
 */
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/common_states.h"
#include "engine/anim/particle_system.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_factory.h"
#include "showcase/showcase_controller.h"
#include "showcase/showcase_parts.h"

namespace showcase {

namespace {

using engine::Vec2;
using engine::render::Color;
using engine::ui::Insets;

// Canvas units on the 1440 × 2560 reference, origin at the canvas centre.
constexpr Vec2 PANEL_SIZE{1240, 880};
constexpr float PANEL_Y = -150.0f;
constexpr Vec2 LIST_SIZE{1240, 520};
constexpr float LIST_Y = -880.0f;
constexpr int LIST_ROWS = 14;
constexpr float ROW_HEIGHT = 130.0f;
constexpr float ROW_GAP = 16.0f;

// Anchors and pivot all sit in the middle, so position is the offset of the graphic's centre from
// its parent's centre.
void Place(engine::ui::Graphic& g, Vec2 position, Vec2 size) {
    g.rectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
}

// A pill button of a sliced sprite with white, shadowed text.
engine::ui::Button* PillButton(engine::World& world, ShowcaseController& c, engine::Object& parent,
                               const char* name, const char* sprite, const char* text,
                               Vec2 position, Vec2 size) {
    engine::ui::Button* b = engine::ui::CreateButton(world, name, &parent, size, text,
                                                     Color::White(), c.Sprite(sprite));
    auto* image = b->GetComponent<engine::ui::Image>();
    Place(*image, position, size);
    float r = size.y * 0.5f;
    // The end caps are half the height wide, so they keep their shape at any width. A 440 × 150
    // button gets 75-unit borders, which use up the whole height and leave a middle of 290 that
    // stretches sideways only.
    image->SetSlices({0.23f, 0.5f, 0.23f, 0.5f}, {r, r, r, r});
    // Relies on CreateButton making the label the button's first child.
    auto* label = b->object().GetChild(0)->GetComponent<engine::ui::Label>();
    label->SetColor(Color::White());
    label->SetFontSize(size.y * 0.42f);
    label->SetShadow({0, -5}, Color(0, 0, 0, 0.35f));
    label->rectTransform().Stretch(0, 8, 0, 0);  // a little above the drop edge
    return b;
}

// Makes an idle one-shot emitter and registers it with the controller. A particle starts at
// between half of size and size, so 70 gives 35 to 70.
engine::anim::ParticleSystem* Burst(engine::World& world, ShowcaseController& c,
                                    engine::Object& parent, Vec2 at, const char* sprite, int count,
                                    engine::anim::ParticleSystem::ColorRange colors, float size) {
    engine::ui::RectTransform* rt = engine::ui::CreateUiObject(world, sprite, &parent, {10, 10});
    rt->SetAnchoredPosition(at);
    auto* p = rt->object().AddComponent<engine::anim::ParticleSystem>();
    p->SetSprite(c.Sprite(sprite));
    p->playOnAwake = false;
    p->looping = false;
    p->duration = 0.3f;
    // With no steady rate, the single burst at time zero is the only source of particles. Its
    // lower and upper bounds are both count, so the number does not vary.
    p->rateOverTime = 0.0f;
    p->bursts = {{0.0f, count, count, 1, 0.0f}};
    p->shape = engine::anim::ParticleSystem::Shape::Circle;
    p->radius = 40.0f;
    p->startSpeed = {700.0f, 1500.0f};
    p->startLifetime = {0.7f, 1.3f};
    p->startSize = {size * 0.5f, size};
    p->startRotation = {0.0f, 360.0f};
    p->angularVelocity = {-240.0f, 240.0f};
    p->startColor = {colors.a, colors.b};
    p->gravityModifier = 0.5f;
    p->drag = 1.6f;
    p->sizeOverLifetime = engine::anim::Curve::Linear(1.0f, 0.25f);
    p->colorOverLifetime = engine::anim::ColorCurve(
        {{0.0f, Color::White()}, {0.6f, Color::White()}, {1.0f, Color(1, 1, 1, 0)}});
    p->simulationSpace = engine::anim::ParticleSystem::SimulationSpace::World;
    p->sortingOrder = 10;
    c.AddBurst(p);
    return p;
}

}  // namespace

void BuildPanel(engine::World& world, engine::Object& canvas, ShowcaseController& c) {
    engine::ui::Image* panel = engine::ui::CreateImage(world, "Panel", &canvas, PANEL_SIZE,
                                                       Color::White(), c.Sprite("panel"));
    Place(*panel, {0, PANEL_Y}, PANEL_SIZE);
    panel->SetSlices({0.3f, 0.3f, 0.3f, 0.3f}, {60, 60, 60, 60});
    engine::Object& p = panel->object();

    engine::ui::Label* header =
        engine::ui::CreateLabel(world, "Header", &p, {1000, 110}, "<b>Control room</b>", 76);
    header->rectTransform().Set({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -40}, {1000, 110});
    header->SetColor(Color::FromBytes(234, 242, 255));

    // Coins: a star and the count the burst button raises.
    engine::ui::Image* star = engine::ui::CreateImage(world, "Coin Icon", &p, {120, 120},
                                                      Color::White(), c.Sprite("star"));
    Place(*star, {-470, 215}, {120, 120});
    star->SetRaycastTarget(false);
    engine::ui::Label* coins = engine::ui::CreateLabel(world, "Coins", &p, {520, 120}, "", 84);
    // The pivot is at the left edge, so a longer count grows to the right. The icon ends at -470 +
    // 60 = -410, 20 units before the text.
    coins->rectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-390, 210}, {520, 120});
    coins->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    coins->SetColorGradient(
        engine::ui::ColorGradient{Color::FromBytes(255, 250, 210), Color::FromBytes(255, 190, 60)});
    c.SetCoinLabel(coins);
    c.SetCoinIcon(&star->object());

    // Volume: a slider and its value.
    engine::ui::Label* volume =
        engine::ui::CreateLabel(world, "Volume Label", &p, {700, 90}, "", 56);
    volume->rectTransform().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-530, 55}, {700, 90});
    volume->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    volume->SetColor(Color::FromBytes(200, 215, 240));
    c.SetVolumeLabel(volume);
    engine::ui::SliderParts slider =
        engine::ui::CreateSlider(world, "Volume", &p, {760, 96}, 0, 100, 65);
    slider.slider->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-150, -45});
    slider.slider->SetWholeNumbers(true);
    slider.background->SetSprite(c.Sprite("track"));
    slider.background->SetSlices({0.2f, 0.5f, 0.2f, 0.5f}, {19, 19, 19, 19});
    slider.fill->SetSprite(c.Sprite("fill"));
    slider.fill->SetSlices({0.2f, 0.5f, 0.2f, 0.5f}, {19, 19, 19, 19});
    slider.handle->SetSprite(c.Sprite("knob"));
    slider.handle->SetPreserveAspect(true);
    slider.slider->onValueChanged.AddListener([&c](float v) { c.VolumeChanged(v); });
    // The slider got its 65 before the listener was attached, so the controller is told the
    // starting value here. The volume label is registered earlier, so it is already known by now.
    c.VolumeChanged(slider.slider->value());

    // A card that turns over.
    engine::ui::RectTransform* card = engine::ui::CreateUiObject(world, "Card", &p, {190, 262});
    card->SetAnchoredPosition({450, 90});
    engine::ui::Image* back = engine::ui::CreateImage(world, "Back", &card->object(), {},
                                                      Color::White(), c.Sprite("card_back"));
    back->rectTransform().Stretch();
    engine::ui::Image* face = engine::ui::CreateImage(world, "Face", &card->object(), {},
                                                      Color::White(), c.Sprite("card_face"));
    face->rectTransform().Stretch();
    auto* flip = card->object().AddComponent<engine::anim::Animator>();
    engine::anim::BuildFlip(*flip, {"show", 0.45f, &face->object(), &back->object()});
    c.SetCard(flip);

    // The buttons, and the burst that comes out of the first.
    Vec2 burstAt{-260, -230};
    engine::ui::Button* burst =
        PillButton(world, c, p, "Burst", "button", "Burst!", burstAt, {440, 150});
    burst->onClick.AddListener([&c] { c.Burst(); });
    engine::ui::Button* turn =
        PillButton(world, c, p, "Flip", "button_blue", "Flip card", {260, -230}, {440, 150});
    turn->onClick.AddListener([&c] { c.FlipCard(); });
    Burst(world, c, p, burstAt, "spark", 36,
          {Color::FromBytes(255, 236, 150), Color::FromBytes(255, 150, 60)}, 70);
    Burst(world, c, p, burstAt, "star", 14, {Color::White(), Color::FromBytes(255, 220, 120)}, 80);

    engine::ui::Label* ellipsis = engine::ui::CreateLabel(world, "Working", &p, {600, 80}, "", 50);
    // The label covers 40 to 120 units above the panel's lower edge, just under the buttons, which
    // end 135 above it.
    ellipsis->rectTransform().Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 40}, {600, 80});
    ellipsis->SetColor(Color(0.75f, 0.83f, 1.0f, 0.8f));
    c.SetEllipsis(ellipsis);

    // The panel slides up into place when the scene opens.
    auto* slide = p.AddComponent<engine::anim::Animator>();
    // Moved down by 2200, the panel's top edge goes from 290 to -1910, well below the canvas edge
    // at -1280, so the panel starts out of sight.
    engine::anim::BuildSlideIn(*slide,
                               {"display", {0.0f, -2200.0f}, 0.55f, engine::anim::Ease::OutBack});
    c.SetPanel(slide);
}

void BuildList(engine::World& world, engine::Object& canvas, ShowcaseController& c) {
    // One gap above each row and one more below the last: 14 × 146 + 16 = 2060.
    float contentHeight = LIST_ROWS * (ROW_HEIGHT + ROW_GAP) + ROW_GAP;
    engine::ui::ScrollViewParts list =
        engine::ui::CreateScrollView(world, "Levels", &canvas, LIST_SIZE, contentHeight);
    list.scrollView->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, LIST_Y});
    for (int i = 0; i < LIST_ROWS; ++i) {
        std::string number = std::to_string(i + 1);
        // Pads to three digits, so 7 becomes 007. LIST_ROWS must stay below 1000: the subtraction
        // is unsigned and would wrap for a four-digit number.
        number.insert(0, 3 - number.size(), '0');
        engine::ui::Button* row =
            engine::ui::CreateButton(world, "Row " + number, &list.content->object(),
                                     {0, ROW_HEIGHT}, "", Color::White(), c.Sprite("row"));
        auto* image = row->GetComponent<engine::ui::Image>();
        // The row hangs from the content's top and spans its width less 40. Row 0 starts at -16;
        // row 13 starts at -16 - 13 × 146 = -1914 and ends at -2044, one gap short of the
        // content's end.
        image->rectTransform().Set({0, 1}, {1, 1}, {0.5f, 1},
                                   {0, -ROW_GAP - i * (ROW_HEIGHT + ROW_GAP)}, {-40, ROW_HEIGHT});
        image->SetSlices({0.2f, 0.3f, 0.2f, 0.3f}, {32, 30, 32, 30});
        // The object's address is copied into the listener because the loop's variables are gone
        // by the time of a click.
        row->onClick.AddListener([&c, o = &row->object()] { c.RowPressed(*o); });

        engine::ui::Label* name =
            engine::ui::CreateLabel(world, "Name", &row->object(), {}, "Level " + number, 56);
        // The right margin of 400 keeps the name clear of the stars, whose leftmost edge is 342
        // from the row's right.
        name->rectTransform().Stretch(48, 0, 400, 0);
        name->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
        // Lets clicks on the text reach the row's button.
        name->SetRaycastTarget(false);
        name->SetColor(Color::FromBytes(228, 236, 250));
        // Stars earned: a made-up pattern, fewer further down.
        int earned = (LIST_ROWS - i + 1) / 4;
        for (int s = 0; s < 3; ++s) {
            engine::ui::Image* st =
                engine::ui::CreateImage(world, "Star", &row->object(), {84, 84}, Color::White(),
                                        c.Sprite(s < earned ? "star" : "star_empty"));
            st->rectTransform().Set({1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {-300.0f + s * 96.0f, 0},
                                    {84, 84});
            st->SetRaycastTarget(false);
        }
    }
}

}  // namespace showcase
