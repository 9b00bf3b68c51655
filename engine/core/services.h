#pragma once

#include <unordered_map>

namespace engine {

// The per-run services a game installs for its components to find: one slot per interface
// type, holding an observer pointer (the provider owns itself). A provider fills its slot when
// it comes up and empties it when it goes, so a component asks `runtime().Service<T>()` and gets
// whoever serves T in this run, or null. Lookups are a hash of a per-type address: no RTTI.
class Services {
public:
    template <class T>
    void Provide(T* service) {
        slots_[Key<T>()] = static_cast<void*>(service);
    }
    // Empties T's slot only if `service` still holds it: a newer provider is left in place.
    template <class T>
    void Withdraw(const T* service) {
        auto it = slots_.find(Key<T>());
        if (it != slots_.end() && it->second == static_cast<const void*>(service)) slots_.erase(it);
    }
    template <class T>
    T* Get() const {
        auto it = slots_.find(Key<T>());
        return it == slots_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    template <class T>
    static const void* Key() {
        static const char key = 0;
        return &key;
    }

    std::unordered_map<const void*, void*> slots_;
};

}  // namespace engine
