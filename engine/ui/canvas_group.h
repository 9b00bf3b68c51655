#pragma once

#include <algorithm>

#include "engine/core/component.h"

namespace engine::ui {

// Fades and disables a whole UI subtree at once: every graphic below is drawn with its
// alpha multiplied by this alpha (and by those of the groups above); with interactable off
// the buttons and sliders below stop answering; with blocksRaycasts off touches pass through
// the subtree as if it were not there. A disabled group has no effect.
class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = std::clamp(a, 0.0f, 1.0f); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool i) { interactable_ = i; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool b) { blocksRaycasts_ = b; }

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine::ui
