#pragma once

#include "engine/core/component.h"

namespace engine {
class Object;
}
namespace engine::render {
class SpriteRenderer;
}

namespace level {

// A point a piece can be placed on. Tagged "Attachment"; its position among its siblings is
// the attachment index under which snapshots remember the piece on it. Its trigger collider
// lies on the attachment layer, which only the selector's query looks at.
class Attachment : public engine::Component {
public:
    static constexpr const char* TAG = "Attachment";
    // Sorting orders of the point's own sprite.
    static constexpr int ORDER_OCCUPIED = 10;
    static constexpr int ORDER_FREE = 20;

    // Configured: the marker drawn over the point while a piece is carried, and the point's
    // own picture. Either may be null.
    engine::Object* target = nullptr;
    engine::render::SpriteRenderer* spriteRenderer = nullptr;

    bool IsOcccupied() const { return occupied_; }
    void Occupy();
    void Unoccupy();
    // The position among the siblings under the common parent (0-based).
    int GetAttachmentIndex() const;

protected:
    void Start() override;
    // The marker shows while a piece is carried (not while a placed piece is only tapped),
    // and its picture only over free points.
    void Update() override;

private:
    void DrawOrder();

    bool occupied_ = false;
    engine::render::SpriteRenderer* targetSpriteRenderer_ = nullptr;
};

}  // namespace level
