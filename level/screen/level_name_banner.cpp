/*
 * Builds a ribbon carrying the level's name and gives it a component that times its own
 * disappearance. The builder adds the canvas group whose alpha Update lowers once the hold is
 * over. When the time is up, or play makes the banner pointless, the object is switched off, not
 * destroyed.
 */
#include "level/screen/level_name_banner.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/rules/level_state.h"
#include "level/screen/level_ui.h"
#include "presentation/fit_text.h"
#include "presentation/ui_kit.h"

namespace level {

namespace kit = presentation::kit;

namespace {

constexpr float RIBBON_WIDTH = 1120.0f;
constexpr float RIBBON_HEIGHT = 200.0f;
constexpr float NAME_FONT = 84.0f;
// Below the header, over the top of the machine.
constexpr float RIBBON_TOP = LevelUI::NAV_BAR_HEIGHT + 150.0f;

}  // namespace

void LevelNameBanner::Update() {
    LevelState* state = LevelState::Of(runtime());
    bool over = state && (state->IsCurrentlyRunning() || state->IsLevelComplete());
    shownFor_ += runtime().time().deltaTime();
    // The full life is 2.2 + 0.6 = 2.8 seconds. The elapsed time is not reset, so a banner that
    // has run out would switch off again if reactivated.
    if (over || shownFor_ >= HOLD_SECONDS + FADE_SECONDS) {
        object().SetActive(false);
        return;
    }
    // During the hold the fraction is negative and clamps to 0, which keeps the alpha at 1; at 2.5
    // seconds it is 0.5.
    if (group) group->SetAlpha(1.0f - std::clamp((shownFor_ - HOLD_SECONDS) / FADE_SECONDS, 0.0f, 1.0f));
}

LevelNameBanner* BuildLevelNameBanner(engine::World& world, engine::Object* canvas,
                                      const std::string& name) {
    if (name.empty()) return nullptr;
    engine::ui::Image* ribbon =
        kit::Panel(world, "LevelNameBanner", canvas, {RIBBON_WIDTH, RIBBON_HEIGHT}, "UI.Ribbon");
    // Hung from the top centre, 190 + 150 = 340 canvas units down.
    kit::Place(*ribbon, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -RIBBON_TOP}, {RIBBON_WIDTH, RIBBON_HEIGHT});
    engine::Object* o = &ribbon->object();
    engine::ui::Label* text = kit::Text(world, "Name", o, {RIBBON_WIDTH - 340.0f, RIBBON_HEIGHT - 40.0f},
                                        name, NAME_FONT, kit::Look::OnColor, {0.0f, 8.0f});
    // Long names may shrink from 84 down to half that, 42, to stay inside the ribbon.
    presentation::FitText::AddTo(*text, NAME_FONT, NAME_FONT * 0.5f);
    auto* banner = o->AddComponent<LevelNameBanner>();
    banner->group = o->AddComponent<engine::ui::CanvasGroup>();
    banner->group->SetBlocksRaycasts(false);  // the board stays touchable beneath it
    return banner;
}

}  // namespace level
