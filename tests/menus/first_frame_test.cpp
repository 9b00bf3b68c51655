// What the player sees first: the first frame presented after the main menu is loaded shows
// the menu drawn with its theme, not the blank frame of objects that have not started yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <set>
#include <vector>

#include "engine/render/sdl/sdl_device.h"
#include "engine/render/sprite_atlas.h"
#include "tests/menus/menu_fixture.h"

namespace menus::test {
namespace {

// The offscreen device, saying it keeps its frame as a window does (its surface does keep it),
// so the render system redraws only what changed.
class KeepingDevice : public engine::render::GraphicsDevice {
public:
    explicit KeepingDevice(std::unique_ptr<engine::render::GraphicsDevice> inner) : inner_(std::move(inner)) {}
    engine::render::TextureId CreateTexture(int w, int h, std::span<const std::uint8_t> rgba) override {
        return inner_->CreateTexture(w, h, rgba);
    }
    void UpdateTexture(engine::render::TextureId id, std::span<const std::uint8_t> rgba) override {
        inner_->UpdateTexture(id, rgba);
    }
    void DestroyTexture(engine::render::TextureId id) override { inner_->DestroyTexture(id); }
    std::size_t textureCount() const override { return inner_->textureCount(); }
    int width() const override { return inner_->width(); }
    int height() const override { return inner_->height(); }
    void BeginFrame(engine::render::Color clear) override { inner_->BeginFrame(clear); }
    void Draw(const engine::render::DrawList& list) override { inner_->Draw(list); }
    bool ReadPixels(std::vector<std::uint8_t>& rgba) override { return inner_->ReadPixels(rgba); }
    void EndFrame() override { inner_->EndFrame(); }
    bool KeepsFrame() const override { return true; }
    void BeginFrameArea(engine::render::Color clear, int x, int y, int w, int h) override {
        inner_->BeginFrameArea(clear, x, y, w, h);
    }
    void TakeUpdatedTextures(std::vector<engine::render::TextureId>& out) override {
        inner_->TakeUpdatedTextures(out);
    }

private:
    std::unique_ptr<engine::render::GraphicsDevice> inner_;
};

class FirstFrame : public MenuFixture {
protected:
    void SetUp() override {
        makeDevice = [this](int width, int height) -> std::unique_ptr<engine::render::GraphicsDevice> {
            auto device = engine::render::SdlDevice::CreateOffscreen(width, height);
            if (keepFrames) return std::make_unique<KeepingDevice>(std::move(device));
            return device;
        };
        atlasLoader = [this](const std::filesystem::path& folder) {
            auto atlas = std::make_shared<engine::render::SpriteAtlas>(render->device());
            auto scale = engine::render::ChooseAtlasScale(render->layout().gameArea.height);
            return atlas->Load(folder, scale, data.path() / "atlases") ? atlas : nullptr;
        };
        Boot(360, 640);
    }
    bool keepFrames = false;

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

class KeptFrames : public FirstFrame {
protected:
    void SetUp() override {
        keepFrames = true;
        FirstFrame::SetUp();
    }
};

TEST_F(KeptFrames, TheIdleMenuRedrawsOnlyWhatChangedAndLooksAsIfDrawnAfresh) {
    ASSERT_NE(app::GlobalState::LoadScene("Menu.Main"), nullptr);
    Step(3);
    long partBefore = render->framesDrawnInPart();
    long renderedBefore = render->framesRendered();
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        std::vector<std::uint8_t> kept;
        ASSERT_TRUE(render->device().ReadPixels(kept));
        engine::render::Image afresh;
        ASSERT_TRUE(render->CaptureFrame(*runtime, afresh));
        ASSERT_EQ(kept.size(), afresh.rgba.size());
        // The software renderer may round a clipped triangle's blend a few levels apart (how
        // far depends on where a sprite sits in its atlas: at most 3 in the shipped atlases); a
        // part left undrawn or drawn wrongly is far more.
        int worst = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) worst = std::max(worst, std::abs(int(kept[i]) - int(afresh.rgba[i])));
        ASSERT_LE(worst, 4) << "frame " << frame;
    }
    // The pulsing Play button is redrawn, and only around it: besides the 20 captures, no
    // frame was drawn whole (the others changed nothing).
    long inPart = render->framesDrawnInPart() - partBefore;
    EXPECT_GT(inPart, 5);
    EXPECT_EQ(render->framesRendered() - renderedBefore - 20, inPart);
}

}  // namespace
}  // namespace menus::test
