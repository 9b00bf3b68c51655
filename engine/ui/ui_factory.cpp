/*
 * Builds whole controls out of smaller builders: the button, slider and scroll view start from an
 * image or a bare object, hang their children beneath it and put the behaviour component on that
 * root. No state is kept here; the returned pointers are how callers reach the parts. Font size,
 * track thickness and end margins are worked out once from the size passed in, so resizing a
 * control later does not recompute them.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

namespace engine::ui {

RectTransform* CreateUiObject(World& world, std::string name, Object* parent, Vec2 size) {
    Object* o = world.CreateObject(std::move(name), parent);
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetSizeDelta(size);
    return rt;
}

Canvas* CreateCanvas(World& world, std::string name, std::string sortingLayer, int sortingOrder) {
    Object* o = world.CreateObject(std::move(name));
    o->AddComponent<RectTransform>();
    auto* canvas = o->AddComponent<Canvas>();
    canvas->SetSortingLayerName(std::move(sortingLayer));
    canvas->SetSortingOrder(sortingOrder);
    // Laid out here, once the layer and order are set, instead of waiting for the next BeginFrame,
    // so children can be added to a canvas that already has its size.
    canvas->Refresh();
    return canvas;
}

Image* CreateImage(World& world, std::string name, Object* parent, Vec2 size, render::Color color,
                   std::shared_ptr<const render::Sprite> sprite) {
    RectTransform* rt = CreateUiObject(world, std::move(name), parent, size);
    auto* image = rt->object().AddComponent<Image>(std::move(sprite));
    image->SetColor(color);
    return image;
}

Label* CreateLabel(World& world, std::string name, Object* parent, Vec2 size, std::string text,
                   float fontSize) {
    RectTransform* rt = CreateUiObject(world, std::move(name), parent, size);
    auto* label = rt->object().AddComponent<Label>(std::move(text));
    label->SetFontSize(fontSize);
    return label;
}

Button* CreateButton(World& world, std::string name, Object* parent, Vec2 size, std::string text,
                     render::Color background, std::shared_ptr<const render::Sprite> sprite) {
    Image* image = CreateImage(world, std::move(name), parent, size, background, std::move(sprite));
    auto* button = image->object().AddComponent<Button>();
    if (!text.empty()) {
        // The empty size is a placeholder, since Stretch ties the label to the button's edges. The
        // font takes 45% of the height: a button 80 units tall gets size 36.
        Label* label =
            CreateLabel(world, "Text", &image->object(), {}, std::move(text), size.y * 0.45f);
        label->rectTransform().Stretch();
        label->SetColor(render::Color::FromBytes(40, 40, 48));
        // The label covers the whole image, so if it took touches it would be the topmost hit in
        // place of the button's own image.
        label->SetRaycastTarget(false);
        label->SetWrapping(false);
    }
    return button;
}

SliderParts CreateSlider(World& world, std::string name, Object* parent, Vec2 size, float minValue,
                         float maxValue, float value) {
    RectTransform* root = CreateUiObject(world, std::move(name), parent, size);
    Object& o = root->object();
    SliderParts parts{};
    parts.background =
        CreateImage(world, "Background", &o, {}, render::Color::FromBytes(60, 64, 80));
    // Taking 30% off the bottom and the top leaves a track of 40% of the height: 16 units for a
    // slider 40 tall.
    parts.background->rectTransform().Stretch(0, size.y * 0.3f, 0, size.y * 0.3f);

    // The handle is as wide as the slider is tall, so this is the distance from its centre to its
    // edge. Both areas lose that much at each end: a 200 by 40 slider keeps 160 units of travel,
    // and a handle centred on either end of it still lies inside the slider.
    float half = size.y * 0.5f;
    RectTransform* fillArea = CreateUiObject(world, "Fill Area", &o);
    fillArea->Stretch(half, size.y * 0.3f, half, size.y * 0.3f);
    parts.fill = CreateImage(world, "Fill", &fillArea->object(), {},
                             render::Color::FromBytes(120, 200, 255));
    // The fill reaches under the handle's centre: half a handle wider than the value.
    parts.fill->rectTransform().Set({0, 0}, {0, 1}, {0.5f, 0.5f}, {}, {half * 2.0f, 0});
    // Set after Set() because the offsets replace the edges it gave. At height 40 the left edge
    // lies 20 units before the fill area, on the slider's own left end, and the right edge lies on
    // the right anchor.
    parts.fill->rectTransform().SetOffsetMin({-half, 0});
    parts.fill->rectTransform().SetOffsetMax({0, 0});

    RectTransform* handleArea = CreateUiObject(world, "Handle Slide Area", &o);
    handleArea->Stretch(half, 0, half, 0);
    parts.handle =
        CreateImage(world, "Handle", &handleArea->object(), {size.y, 0}, render::Color::White());

    // Added last, when both rects exist to be handed over. The range goes in before the value, so
    // the value is not set against the limits left from construction.
    parts.slider = o.AddComponent<Slider>();
    parts.slider->SetTargetGraphic(parts.handle);
    parts.slider->SetFillRect(&parts.fill->rectTransform());
    parts.slider->SetHandleRect(&parts.handle->rectTransform());
    parts.slider->SetRange(minValue, maxValue);
    parts.slider->SetValueWithoutNotify(value);
    return parts;
}

ScrollViewParts CreateScrollView(World& world, std::string name, Object* parent, Vec2 size,
                                 float contentHeight) {
    Image* view = CreateImage(world, std::move(name), parent, size, render::Color::Clear());
    Object& o = view->object();
    RectTransform* viewport = CreateUiObject(world, "Viewport", &o);
    viewport->Stretch();
    RectTransform* content = CreateUiObject(world, "Content", &viewport->object());
    // With the pivot on the top edge, a later change of height grows the content downwards and
    // leaves its top in place.
    content->Set({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, contentHeight});
    auto* scroll = o.AddComponent<ScrollView>();
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    return {scroll, viewport, content};
}

}  // namespace engine::ui
