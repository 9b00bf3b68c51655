// What the player sees first: the first frame presented after the main menu is loaded shows
// the menu drawn with its theme, not the blank frame of objects that have not started yet.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/render/sdl/sdl_device.h"
#include "engine/render/sprite_atlas.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

class FirstFrame : public MenuFixture {
protected:
    void SetUp() override {
        makeDevice = [](int width, int height) -> std::unique_ptr<engine::render::GraphicsDevice> {
            return engine::render::SdlDevice::CreateOffscreen(width, height);
        };
        atlasLoader = [this](const std::filesystem::path& folder) {
            auto atlas = std::make_shared<engine::render::SpriteAtlas>(render->device());
            auto scale = engine::render::ChooseAtlasScale(render->layout().gameArea.height);
            return atlas->Load(folder, scale, data.path() / "atlases") ? atlas : nullptr;
        };
        Boot(360, 640);
    }

    // Steps until the render system presents a frame; the picture it presented.
    std::vector<std::uint8_t> NextPresentedFrame() {
        long shown = render->framesRendered();
        for (int i = 0; i < 10 && render->framesRendered() == shown; ++i) Step();
        std::vector<std::uint8_t> rgba;
        EXPECT_GT(render->framesRendered(), shown);
        EXPECT_TRUE(render->device().ReadPixels(rgba));
        return rgba;
    }
};

struct Picture {
    double whiteShare = 0.0;
    std::size_t colours = 0;
};

Picture Look(const std::vector<std::uint8_t>& rgba) {
    Picture p;
    std::set<std::uint32_t> colours;
    std::size_t white = 0, pixels = rgba.size() / 4;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i] > 235 && rgba[i + 1] > 235 && rgba[i + 2] > 235) ++white;
        // Colours to 4 bits a channel, so anti-aliasing alone does not make a picture.
        colours.insert((rgba[i] >> 4) << 8 | (rgba[i + 1] >> 4) << 4 | rgba[i + 2] >> 4);
    }
    p.whiteShare = pixels ? static_cast<double>(white) / pixels : 1.0;
    p.colours = colours.size();
    return p;
}

TEST_F(FirstFrame, TheFirstPresentedFrameOfTheMainMenuShowsTheMenu) {
    ASSERT_NE(app::GlobalState::LoadScene("Menu.Main"), nullptr);
    Picture first = Look(NextPresentedFrame());
    EXPECT_EQ(ActiveScene(), "Menu.Main");
    // The shipped theme's menu is a wooden board: mostly brown, many shades, little white.
    EXPECT_LT(first.whiteShare, 0.3);
    EXPECT_GT(first.colours, 40u);
    // And it is the same picture the menu keeps showing.
    Picture later = Look(NextPresentedFrame());
    EXPECT_NEAR(first.whiteShare, later.whiteShare, 0.02);
}

}  // namespace
}  // namespace menus::test
