/*
 * Stands in for a real device by handing out texture ids and counting frames, items and vertices,
 * without storing any pixels.
 */
#include "engine/render/null/null_device.h"

namespace engine::render {

TextureId NullDevice::CreateTexture(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4)
        return INVALID_TEXTURE;
    // Ids are never reused, even after DestroyTexture, so a stale id cannot match a newer texture.
    TextureId id = next_++;
    textures_[id] = {width, height};
    return id;
}

void NullDevice::UpdateTexture(TextureId, std::span<const std::uint8_t>) {}

void NullDevice::DestroyTexture(TextureId id) {
    textures_.erase(id);
}

void NullDevice::BeginFrame(Color) {
    // Reset here rather than in EndFrame, so the counts stay readable after the frame ends.
    items_ = 0;
    vertices_ = 0;
}

void NullDevice::Draw(const DrawList& list) {
    items_ += list.size();
    for (const DrawItem& item : list.items()) vertices_ += item.vertices.size();
}

bool NullDevice::ReadPixels(std::vector<std::uint8_t>&) {
    return false;
}

void NullDevice::EndFrame() {
    ++frames_;
}

}  // namespace engine::render
