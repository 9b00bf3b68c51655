#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

// A scene is built by a function registered under its name. Loading is asynchronous in the
// player's sense: the request returns at once, the old scene lives to the end of the frame, the
// new one is built then and its operation reports done from the next frame on.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    struct LoadOperation {
        std::string sceneName;
        bool done = false;
    };

    void Register(std::string name, Builder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }
    std::vector<std::string> Names() const;

    // Queues a load; returns nothing when no scene has that name.
    std::shared_ptr<const LoadOperation> LoadSceneAsync(const std::string& name);
    bool loadPending() const { return !pending_.empty(); }

    const std::string& activeSceneName() const { return active_; }
    // How many scenes have been loaded (tells a scene build apart from the previous one).
    long loadCount() const { return loadCount_; }

    // Called by the runtime at the end of a frame: builds each queued scene in turn.
    // unload runs before each build and destroys the outgoing scene's objects.
    void ProcessPending(World& world, const std::function<void()>& unload);

private:
    std::map<std::string, Builder> builders_;
    std::vector<std::shared_ptr<LoadOperation>> pending_;
    std::string active_;
    long loadCount_ = 0;
};

}  // namespace engine
