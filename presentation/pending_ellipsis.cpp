#include "presentation/pending_ellipsis.h"

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/label.h"

namespace presentation {

void PendingEllipsis::Start() {
    text = GetComponent<engine::ui::Label>();
    counter = 0;
    timer = 0.0f;
    if (text) text->SetText(FIRST);
}

void PendingEllipsis::Update() {
    // Real time: the dots keep walking while a pause window waits for the service.
    timer += runtime().time().unscaledDeltaTime();
    if (timer <= STEP_SECONDS) return;
    timer = 0.0f;
    if (text) text->SetText(STEPS[static_cast<std::size_t>(counter)]);
    counter = (counter + 1) % static_cast<int>(STEPS.size());
}

}  // namespace presentation
