#pragma once

#include "engine/core/component.h"

namespace engine::ui {

// Clips everything below its element to the element's rectangle (the axis-aligned screen
// rectangle around it): drawing is cut at its edges and touches outside it do not reach the
// elements below. Scroll views put one on their viewport.
class RectMask : public Component {};

}  // namespace engine::ui
