#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/sprite_atlas.h"

namespace engine::render {

// Prepares atlases on a worker thread ahead of their loads (SpriteAtlas::Prepare, in the order
// given). The game starts one before its window's renderer exists, so the menu's atlases are
// read from the cache or drawn while the renderer is made, and the first frame waits only for
// their upload. Take hands a prepared atlas to its load; one the worker has not begun yet is
// left to the load itself, so asking never waits behind atlases asked for later.
class AtlasPrefetch {
  public:
    AtlasPrefetch(std::vector<std::filesystem::path> folders, AtlasScale scale,
                  std::filesystem::path cacheFolder, SpriteAtlas::Options options = {});
    // Stops before the next atlas and waits for the one in hand.
    ~AtlasPrefetch();
    AtlasPrefetch(const AtlasPrefetch&) = delete;
    AtlasPrefetch& operator=(const AtlasPrefetch&) = delete;

    // The folder's prepared atlas, waiting while the worker is on it; nothing when the folder
    // was not asked for or at another scale, could not be prepared, was taken already, or the
    // worker had not begun it (it then never will).
    std::optional<PreparedAtlas> Take(const std::filesystem::path& folder, AtlasScale scale);

    // Waits until the worker has been through every folder.
    void Wait();

    AtlasScale scale() const { return scale_; }

  private:
    enum class State { Waiting, Preparing, Done, Gone };
    struct Slot {
        std::filesystem::path folder;
        State state = State::Waiting;
        std::optional<PreparedAtlas> result;
    };
    void Run();

    AtlasScale scale_;
    std::filesystem::path cacheFolder_;
    SpriteAtlas::Options options_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Slot> slots_;
    bool stopping_ = false;
    bool finished_ = false;
    std::thread worker_;
};

}  // namespace engine::render
