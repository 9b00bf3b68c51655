#pragma once

#include <string>

#include "engine/core/vec.h"

namespace engine {
class Object;
}

namespace themes {

// A child of `parent` that shows the current theme's sprite of that name and atlas, scaled by
// `scale` and moved by `offset` (local units), drawn at `order` in the default sorting layer.
// Bodies keep their own scale: the picture is sized on its own object.
engine::Object* AddThemedPicture(engine::Object& parent, int atlas, const std::string& sprite,
                                 engine::Vec2 scale, int order, engine::Vec2 offset = {});

}  // namespace themes
