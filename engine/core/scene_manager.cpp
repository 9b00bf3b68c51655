/*
 * Keeps scene builders by name and queues load requests, which ProcessPending later carries out in
 * request order: unload, build, mark done.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/world.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

std::vector<std::string> SceneManager::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

std::shared_ptr<const SceneManager::LoadOperation> SceneManager::LoadSceneAsync(
    const std::string& name) {
    if (!Has(name)) return nullptr;
    auto op = std::make_shared<LoadOperation>();
    op->sceneName = name;
    pending_.push_back(op);
    return op;
}

void SceneManager::ProcessPending(World& world, const std::function<void()>& unload) {
    // A builder may queue another load; that one waits for the next frame.
    auto batch = std::move(pending_);
    // A moved-from vector's contents are unspecified, so empty it before builders queue more.
    pending_.clear();
    for (auto& op : batch) {
        unload();
        active_ = op->sceneName;
        ++loadCount_;
        {
            // When this outermost scope closes, the world runs the queued Refresh calls, so they
            // finish before done is set.
            World::ConstructionScope scope(world);
            builders_.at(op->sceneName)(world);
        }
        op->done = true;
    }
}

}  // namespace engine
