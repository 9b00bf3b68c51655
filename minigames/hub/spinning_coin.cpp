/*
 * Finds a coin's flip-book through its ExtraRun component and ties it to a shared clock when one
 * is given.
 */
#include "minigames/hub/spinning_coin.h"

#include "engine/core/object.h"
#include "level/parts/extra_run.h"
#include "themes/load_animated_sprite_from_current_theme.h"

namespace minigames {

themes::LoadAnimatedSpriteFromCurrentTheme* MakeSpinningCoin(engine::Object& coin,
                                                             themes::LoadAnimatedSpriteFromCurrentTheme* clock) {
    auto* extraRun = coin.GetComponent<level::ExtraRun>();
    themes::LoadAnimatedSpriteFromCurrentTheme* flipBook = extraRun ? extraRun->spriteAnimation : nullptr;
    // The first coin comes without a clock and runs freely; a flip-book is never made its own
    // synchronizer.
    if (flipBook && clock && clock != flipBook) flipBook->SetSynchronizer(clock);
    return flipBook;
}

}  // namespace minigames
