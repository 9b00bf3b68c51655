#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

// A list of listeners a control calls when something happens (a click, a new value). Safe
// against listeners that add or remove listeners while it is being invoked: those changes
// apply from the next invocation.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint64_t;

    ListenerId AddListener(Listener listener) {
        listeners_.push_back({++nextId_, std::move(listener)});
        return nextId_;
    }
    void RemoveListener(ListenerId id) {
        for (auto& entry : listeners_) {
            if (entry.id == id) entry.fn = nullptr;
        }
        if (invoking_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& entry : listeners_) entry.fn = nullptr;
        if (invoking_ == 0) Compact();
    }
    std::size_t listenerCount() const {
        std::size_t n = 0;
        for (const auto& entry : listeners_) n += entry.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        ++invoking_;
        std::size_t count = listeners_.size();
        for (std::size_t i = 0; i < count; ++i) {
            // Copied: the listener may remove itself while it runs.
            Listener fn = listeners_[i].fn;
            if (fn) fn(args...);
        }
        if (--invoking_ == 0) Compact();
    }

  private:
    struct Entry {
        ListenerId id;
        Listener fn;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> listeners_;
    ListenerId nextId_ = 0;
    int invoking_ = 0;
};

}  // namespace engine::ui
