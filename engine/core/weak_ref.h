#pragma once

#include <memory>

namespace engine {

// The token an object or component holds for as long as it lives. Observers keep a weak copy
// and learn from it whether what they point at still exists.
using LifeToken = std::shared_ptr<const int>;

inline LifeToken MakeLifeToken() { return std::make_shared<const int>(0); }

// A non-owning pointer that turns null when its target is destroyed. Used wherever one object
// refers to another whose lifetime it does not control (a marble its cup, a button its window).
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target, const LifeToken& token) : ptr_(target), token_(token) {}

    T* get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakRef(); }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a.get() == b.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const int> token_;
};

}  // namespace engine
