#pragma once

#include <memory>
#include <string>

#include "engine/core/vec.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;
class Image;
class Label;
class RectTransform;
class ScrollView;
class Slider;

// Builders for screens written in code. Each makes an object with a RectTransform under a
// parent (centred, with the given size in canvas units unless said otherwise) and the
// components of one control, wired together; callers move and restyle the parts afterwards.

// An object with only a RectTransform.
RectTransform* CreateUiObject(World& world, std::string name, Object* parent,
                              Vec2 size = {100, 100});
// A root canvas in a sorting layer.
Canvas* CreateCanvas(World& world, std::string name, std::string sortingLayer = "Default",
                     int sortingOrder = 0);
// An image of a sprite, or of its colour alone without one.
Image* CreateImage(World& world, std::string name, Object* parent, Vec2 size, render::Color color,
                   std::shared_ptr<const render::Sprite> sprite = nullptr);
Label* CreateLabel(World& world, std::string name, Object* parent, Vec2 size, std::string text,
                   float fontSize);

// A button: an image (the touch area and the tinted background) with a label child "Text"
// filling it (absent when text is empty).
Button* CreateButton(World& world, std::string name, Object* parent, Vec2 size, std::string text,
                     render::Color background = render::Color::White(),
                     std::shared_ptr<const render::Sprite> sprite = nullptr);

// A horizontal slider: a background image "Background" filling it, "Fill Area/Fill" and
// "Handle Slide Area/Handle" (a square of the slider's height).
struct SliderParts {
    Slider* slider;
    Image* background;
    Image* fill;
    Image* handle;
};
SliderParts CreateSlider(World& world, std::string name, Object* parent, Vec2 size, float minValue,
                         float maxValue, float value);

// A vertical scroll view: a transparent image on the view (drags in gaps), "Viewport"
// filling it (with its mask) and "Content" anchored to the viewport's top, as wide as it and
// contentHeight tall.
struct ScrollViewParts {
    ScrollView* scrollView;
    RectTransform* viewport;
    RectTransform* content;
};
ScrollViewParts CreateScrollView(World& world, std::string name, Object* parent, Vec2 size,
                                 float contentHeight);

}  // namespace engine::ui
