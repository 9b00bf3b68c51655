#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

// The per-run services a game installs for its components to find: one slot per interface
// type, holding an observer pointer (the provider owns itself). A provider fills its slot when
// it comes up and empties it when it goes, so a component asks `runtime().Service<T>()` and gets
// whoever serves T in this run, or null. Each interface type is numbered the first time any run
// names it, and its slot is that entry of a small array: a lookup is an index, no hash and no
// RTTI, cheap enough for components that ask every frame.
class Services {
public:
    template <class T>
    void Provide(T* service) {
        std::size_t index = Index<T>();
        if (index >= slots_.size()) slots_.resize(index + 1, nullptr);
        slots_[index] = static_cast<void*>(service);
    }
    // Empties T's slot only if `service` still holds it: a newer provider is left in place.
    template <class T>
    void Withdraw(const T* service) {
        std::size_t index = Index<T>();
        if (index < slots_.size() && slots_[index] == static_cast<const void*>(service)) slots_[index] = nullptr;
    }
    template <class T>
    T* Get() const {
        std::size_t index = Index<T>();
        return index < slots_.size() ? static_cast<T*>(slots_[index]) : nullptr;
    }

private:
    static std::size_t NextIndex() {
        static std::atomic<std::size_t> next{0};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    template <class T>
    static std::size_t Index() {
        static const std::size_t index = NextIndex();
        return index;
    }

    std::vector<void*> slots_;
};

}  // namespace engine
