#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine::render {

DrawItem& DrawList::Add(DrawItem item) {
    item.sequence = next_++;
    items_.push_back(std::move(item));
    return items_.back();
}

DrawItem& DrawList::AddQuad(int sortingLayer, int orderInLayer, TextureId texture,
                            const Vertex (&corners)[4], BlendMode blend) {
    DrawItem item;
    item.sortingLayer = sortingLayer;
    item.orderInLayer = orderInLayer;
    item.texture = texture;
    item.blend = blend;
    item.vertices.assign(std::begin(corners), std::end(corners));
    item.indices = {0, 1, 2, 0, 2, 3};
    return Add(std::move(item));
}

// Back to front: sorting layer, then order in layer, then submission order. The sequence makes
// every key unique, so the result never depends on the sort algorithm's stability.
void DrawList::Sort() {
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.orderInLayer != b.orderInLayer) return a.orderInLayer < b.orderInLayer;
        return a.sequence < b.sequence;
    });
}

void DrawList::Clear() {
    items_.clear();
    next_ = 0;
}

}  // namespace engine::render
