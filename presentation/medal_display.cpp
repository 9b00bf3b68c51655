/*
 * Turns a medal value into the active state of three objects, through one entry that asks the
 * application object first and one that does not.
 */
#include "presentation/medal_display.h"

#include "app/constants.h"
#include "app/global_state.h"
#include "engine/core/object.h"

namespace presentation {

void MedalDisplay::ShowMedal(int medal) {
    app::GlobalState* g = app::GlobalState::instance;
    if (!g || !g->ShowMedals()) return;
    ShowMedalNow(medal);
}

void MedalDisplay::ShowMedalNow(int medal) {
    auto show = [](const engine::WeakRef<engine::Object>& ref, bool on) {
        if (engine::Object* o = ref.get()) o->SetActive(on);
    };
    // All three are set on each call, so going from 1 to 3 hides bronze as gold appears.
    show(bronze, medal == app::MEDAL_BRONZE);
    show(silver, medal == app::MEDAL_SILVER);
    show(gold, medal == app::MEDAL_GOLD);
}

}  // namespace presentation
