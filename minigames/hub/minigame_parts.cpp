/*
 * Helpers for building a minigame's table: one creates and places an object, the other reapplies
 * the pebble material to a particle burst when the theme counter moves on.
 */
#include "minigames/hub/minigame_parts.h"

#include "app/global_state.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "minigames/hub/minigame_effects.h"

namespace minigames {

engine::Object* CreatePart(engine::World& world, const char* name, engine::Object* parent, engine::Vec2 at,
                           const char* tag, int layer) {
    engine::Object* o = world.CreateObject(name, parent);
    o->transform().SetPosition({at.x, at.y, 0.0f});
    // Only the first character is tested, so an empty tag is skipped but a null one must not be
    // passed.
    if (*tag) o->SetTag(tag);
    if (layer >= 0) o->SetLayer(layer);
    return o;
}

void PebbleMaterialFollower::Start() {
    Apply();
}

void PebbleMaterialFollower::LateUpdate() {
    app::GlobalState* g = app::GlobalState::instance;
    if (g && g->GetThemeCounter() != themeCounter_) Apply();
}

void PebbleMaterialFollower::Apply() {
    // The counter is noted even when there are no particles, so LateUpdate does not call this
    // again until the next theme switch.
    if (app::GlobalState* g = app::GlobalState::instance) themeCounter_ = g->GetThemeCounter();
    if (particles) ApplyPebbleMaterial(*particles);
}

}  // namespace minigames
