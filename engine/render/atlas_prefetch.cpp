/*
 * One worker walks the slots in order while loads call in from outside. Whichever side first moves
 * a slot out of Waiting, under the mutex, does that folder's work. The slow preparation runs with
 * the mutex released, and the condition variable announces each result and the end of the walk.
 */
#include "engine/render/atlas_prefetch.h"

#include <system_error>
#include <utility>

namespace engine::render {

AtlasPrefetch::AtlasPrefetch(std::vector<std::filesystem::path> folders, AtlasScale scale,
                             std::filesystem::path cacheFolder, SpriteAtlas::Options options)
    : scale_(scale), cacheFolder_(std::move(cacheFolder)), options_(options) {
    for (auto& folder : folders) {
        Slot slot;
        slot.folder = std::move(folder);
        slots_.push_back(std::move(slot));
    }
    try {
        // Started once slots_ is complete: the vector is not resized afterwards, so a Slot
        // reference held across a wait stays valid.
        worker_ = std::thread([this] { Run(); });
    } catch (const std::system_error&) {
        // No thread: every load does its own work, as without a prefetch.
        for (Slot& slot : slots_) slot.state = State::Gone;
        finished_ = true;
    }
}

AtlasPrefetch::~AtlasPrefetch() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Not joinable when the thread could not be started; join would then throw.
    if (worker_.joinable()) worker_.join();
}

void AtlasPrefetch::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return finished_; });
}

void AtlasPrefetch::Run() {
    for (std::size_t i = 0;; ++i) {
        std::filesystem::path folder;
        {
            std::lock_guard lock(mutex_);
            if (stopping_ || i >= slots_.size()) {
                // Set on an early stop too, so Wait returns even if some slots are still Waiting.
                finished_ = true;
                changed_.notify_all();
                return;
            }
            if (slots_[i].state != State::Waiting) continue;  // its load came first
            slots_[i].state = State::Preparing;
            folder = slots_[i].folder;
        }
        auto prepared = SpriteAtlas::Prepare(folder, scale_, cacheFolder_, options_);
        {
            std::lock_guard lock(mutex_);
            slots_[i].result = std::move(prepared);
            slots_[i].state = State::Done;
        }
        changed_.notify_all();
    }
}

std::optional<PreparedAtlas> AtlasPrefetch::Take(const std::filesystem::path& folder, AtlasScale scale) {
    if (scale != scale_) return std::nullopt;
    std::unique_lock lock(mutex_);
    for (Slot& slot : slots_) {
        if (slot.folder != folder) continue;
        // With folders A, B, C and the worker on A, taking C marks it Gone and returns nothing at
        // once; the worker later skips it.
        if (slot.state == State::Waiting) slot.state = State::Gone;
        changed_.wait(lock, [&slot] { return slot.state != State::Preparing; });
        if (slot.state != State::Done) return std::nullopt;
        slot.state = State::Gone;
        // Exchanged rather than just moved out, since a moved-from optional still counts as
        // holding a value.
        return std::exchange(slot.result, std::nullopt);
    }
    return std::nullopt;
}

}  // namespace engine::render
