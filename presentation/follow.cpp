/*
 * Copies the leader's world position onto this object, looking the weak reference up on each call
 * and skipping a destroyed leader.
 */
#include "presentation/follow.h"

#include "engine/core/object.h"

namespace presentation {

void Follow::SetLeader(engine::Object* object) {
    leader = object ? object->Ref() : engine::WeakRef<engine::Object>();
}

void Follow::Apply() {
    engine::Object* target = leader.get();
    if (!target || target->isDestroyed()) return;
    transform().SetPosition(target->transform().position());
}

}  // namespace presentation
