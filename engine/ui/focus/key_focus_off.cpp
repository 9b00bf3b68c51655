/*
 * Tells the focus navigator when a scene keeps the keys for itself.
 */
#include "engine/ui/focus/key_focus_off.h"

#include "engine/core/object.h"

namespace engine::ui {

void KeyFocusOff::AddWindow(Object* window) {
    if (window) windows_.push_back(window->Ref());
}

bool KeyFocusOff::Holds() const {
    if (!isActiveAndEnabled()) return false;
    for (const WeakRef<Object>& w : windows_) {
        const Object* o = w.get();
        // A destroyed window counts as closed, so stale entries do no harm.
        if (o && !o->isDestroyed() && o->activeInHierarchy()) return false;
    }
    return true;
}

}  // namespace engine::ui
