#include "menus/theme_manager/theme_preview.h"

#include "app/app_config.h"
#include "app/global_state.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/image.h"

namespace themes {
class Theme;
}  // namespace themes

namespace menus {

using themes::Theme;

void ThemePreview::Start() {
    if (!icon) return;
    app::GlobalState* g = app::GlobalState::instance;
    const Theme* theme = g ? g->themesList().Get(themeNumber) : nullptr;
    const Theme::AtlasLoader& loader = app::AppConfig::Of(runtime()).atlasLoader;
    // The theme folder holds no other drawing than its icon beside the atlas folders.
    Theme::AtlasPtr atlas = theme && loader ? loader(theme->folder) : nullptr;
    auto sprite = atlas ? atlas->Get(ICON_SPRITE) : nullptr;
    if (!sprite) {
        icon->SetEnabled(false);
        return;
    }
    atlas_ = std::move(atlas);
    icon->SetSprite(std::move(sprite));
    icon->SetEnabled(true);
}

}  // namespace menus
