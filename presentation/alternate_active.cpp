/*
 * Rotates through a list of weakly held objects on a countdown, switching one on and the rest off;
 * an object that has died keeps its turn, during which nothing shows.
 */
#include "presentation/alternate_active.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"

namespace presentation {

void AlternateActive::AddObject(engine::Object* object) {
    if (object) objects.push_back(object->Ref());
}

void AlternateActive::Start() {
    // Starting on the last index lets ShowNext wrap to the first: with three objects, 2 becomes 3,
    // then 0.
    activeIndex = static_cast<int>(objects.size()) - 1;
    timer = displayTime;
    ShowNext();
}

void AlternateActive::Update() {
    timer -= runtime().time().deltaTime();
    if (timer <= 0.0f) {
        timer = displayTime;
        ShowNext();
    }
}

void AlternateActive::ShowNext() {
    if (objects.empty()) return;
    ++activeIndex;
    if (activeIndex >= static_cast<int>(objects.size())) activeIndex = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (engine::Object* o = objects[i].get()) o->SetActive(static_cast<int>(i) == activeIndex);
    }
}

}  // namespace presentation
