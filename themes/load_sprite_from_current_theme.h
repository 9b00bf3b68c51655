#pragma once

#include <string>

#include "themes/theme_follower.h"

namespace engine::render {
class SpriteRenderer;
}
namespace engine::ui {
class Image;
}

namespace themes {

// Shows the current theme's sprite of one name on the object's sprite renderer (or else its
// image). The name is `spriteNameOverride`, or else the name of the sprite the object shows
// when the scene starts; an object that shows none and has no override is left alone.
class LoadSpriteFromCurrentTheme : public ThemeFollower {
public:
    int spriteAtlasIndex = Theme::ATLAS_TRACK_COMPONENTS;
    std::string spriteNameOverride;

    const std::string& GetSpriteName() const { return spriteName_; }

protected:
    void Capture() override;
    void Reload(const Theme& theme) override;

private:
    engine::render::SpriteRenderer* spriteRenderer_ = nullptr;
    engine::ui::Image* image_ = nullptr;
    std::string spriteName_;
};

}  // namespace themes
