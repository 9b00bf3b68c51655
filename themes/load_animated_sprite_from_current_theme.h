#pragma once

#include <memory>
#include <string>
#include <vector>

#include "themes/theme_follower.h"

namespace engine::render {
class SpriteRenderer;
struct Sprite;
}
namespace engine::ui {
class Image;
}

namespace themes {

// A flip-book of theme sprites: `sprites` names the frames, the object's animation drives
// `currentSpriteIndex`, and after every frame the matching frame of the current theme is
// shown. A synchronizer makes two flip-books show the same frame (a jewel and its glow).
class LoadAnimatedSpriteFromCurrentTheme : public ThemeFollower {
public:
    int spriteAtlasIndex = Theme::ATLAS_TRACK_COMPONENTS;
    std::vector<std::string> sprites;
    int currentSpriteIndex = 0;

    void SetSynchronizer(LoadAnimatedSpriteFromCurrentTheme* synchronizer);
    std::size_t frameCount() const { return themedSprites_.size(); }

protected:
    void Capture() override;
    void Reload(const Theme& theme) override;
    void LateUpdate() override;

private:
    // The renderer or image shows the frame the animation asks for, when it changed.
    void ShowFrame();

    engine::render::SpriteRenderer* spriteRenderer_ = nullptr;
    engine::ui::Image* image_ = nullptr;
    std::vector<std::shared_ptr<const engine::render::Sprite>> themedSprites_;
    int lastSpriteIndex_ = -1;
    engine::WeakRef<LoadAnimatedSpriteFromCurrentTheme> synchronizer_;
};

}  // namespace themes
