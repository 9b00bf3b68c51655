#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "themes/theme.h"

namespace engine::ui {
class Image;
}

namespace menus {

using themes::Theme;

// The display icon of one theme in its row of the theme manager, drawn from that theme's own
// files whatever theme is current, so the player sees what a theme looks like before choosing
// it. When the row starts, the theme folder's icon drawing ("Icon.svg") is rasterised through
// the application's atlas loader; the preview owns that small atlas for as long as it lives.
// Without a loader or a drawing the icon stays hidden.
class ThemePreview : public engine::Component {
public:
    static constexpr const char* ICON_SPRITE = "Icon";

    std::uint32_t themeNumber = 0;
    engine::ui::Image* icon = nullptr;

    bool hasIcon() const { return atlas_ != nullptr; }

protected:
    void Start() override;

private:
    Theme::AtlasPtr atlas_;
};

}  // namespace menus
