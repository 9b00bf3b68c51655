#include "minigames/hub/spinning_coin.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "themes/load_animated_sprite_from_current_theme.h"
#include "themes/theme.h"

namespace minigames {

void CoinSpin::Update() {
    if (!flipBook) return;
    time_ += runtime().time().deltaTime();
    flipBook->currentSpriteIndex = static_cast<int>(time_ * FRAMES_PER_SECOND) % 6;
}

themes::LoadAnimatedSpriteFromCurrentTheme* MakeSpinningCoin(engine::Object& coin,
                                                             themes::LoadAnimatedSpriteFromCurrentTheme* clock) {
    engine::Object* look = nullptr;
    for (engine::Object* child : coin.children()) {
        if (child->GetComponent<engine::render::SpriteRenderer>()) look = child;
    }
    if (!look) return nullptr;
    engine::World::ConstructionScope scope(coin.world());
    auto* flipBook = look->AddComponent<themes::LoadAnimatedSpriteFromCurrentTheme>();
    flipBook->spriteAtlasIndex = themes::Theme::ATLAS_TRACK_COMPONENTS;
    for (int i = 1; i <= 6; ++i) flipBook->sprites.push_back("ExtraRun." + std::to_string(i));
    if (clock) {
        flipBook->SetSynchronizer(clock);
    } else {
        look->AddComponent<CoinSpin>()->flipBook = flipBook;
    }
    return flipBook;
}

}  // namespace minigames
