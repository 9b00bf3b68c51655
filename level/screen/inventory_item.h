#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/ui/pointer_events.h"

namespace engine {
class Object;
}
namespace engine::ui {
class Image;
class Label;
}  // namespace engine::ui

namespace level {

// One inventory slot of the level screen: shows how many pieces of its kind are left, and a
// drag that starts on it takes one out as a new piece carried by the selector.
class InventoryItem : public engine::Component,
                      public engine::ui::IBeginDragHandler,
                      public engine::ui::IDragHandler,
                      public engine::ui::IEndDragHandler {
public:
    // Alpha of the slot while pieces can be taken, and while they cannot.
    static constexpr float ALPHA_ENABLED = 1.0f;
    static constexpr float ALPHA_DISABLED = 0.2f;

    // Configured: the slot's frame (it carries the pulse), the piece kind and the count label.
    engine::Object* parentObject = nullptr;
    std::string trackComponentInventoryName;
    engine::ui::Label* countText = nullptr;

    bool CanDrag() const { return canDrag_; }
    bool IsDragging() const { return dragging_; }
    int GetCount() const { return count_; }
    // count = the inventory's count; "x {count}"; image and text white at alpha 1 while the
    // count is above 0 and pieces can be taken, 0.2 otherwise.
    void SetCount();

    void OnBeginDrag(engine::ui::PointerEventData& data) override;
    void OnDrag(engine::ui::PointerEventData& data) override;
    void OnEndDrag(engine::ui::PointerEventData& data) override;

protected:
    void Start() override;
    void Update() override;
    // Holds the slot still while its frame pulses when pieces cannot be taken.
    void LateUpdate() override;

private:
    void HandleDrag(bool firstEvent);

    bool canDrag_ = true;
    bool dragging_ = false;
    int count_ = 0;
    engine::ui::Image* image_ = nullptr;
    engine::Vec3 newLocalScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace level
