/*
 * Checks how a flashing component switches an image or a sprite between two theme colours: the
 * rhythm, the stop after a set number of flashes, the response to a theme change and colour
 * numbers the palette lacks. Colour numbers count from 1, so number 3 is read from colors[2].
 */
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "presentation/flashing_sprite.h"
#include "tests/presentation/presentation_fixture.h"

namespace presentation::test {
namespace {

using FlashingSpriteTest = PresentationTest;
using engine::render::Color;

TEST_F(FlashingSpriteTest, ForeverAlternatesEveryHalfSecond) {
    engine::Object* o = world().CreateObject("Arrow");
    auto* image = o->AddComponent<engine::ui::Image>();
    auto* flash = o->AddComponent<FlashingSprite>();
    flash->color1 = 1;
    flash->color2 = 3;
    Frame();
    EXPECT_EQ(image->color(), themes.first.colors[2]);  // colour 2 first: the flag starts false
    int toggles = 0;
    bool flag = flash->colorFlag;
    // Five seconds at 60 frames each hold ten half seconds. If each toggle comes a frame late, it
    // takes 31 frames, and 300 / 31 leaves nine whole ones, hence the range of 9 to 10 below.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Frame();
        if (flash->colorFlag != flag) {
            ++toggles;
            flag = flash->colorFlag;
            EXPECT_EQ(image->color(), themes.first.colors[flag ? 0 : 2]);
        }
    }
    // Every half second (a frame late at most), for ever.
    EXPECT_GE(toggles, 9);
    EXPECT_LE(toggles, 10);
    EXPECT_EQ(flash->timesFlashed, toggles);
}

TEST_F(FlashingSpriteTest, CountedFlashesStopThenOnlyTheThemeRecolours) {
    engine::Object* o = world().CreateObject("Peg");
    auto* sprite = o->AddComponent<engine::render::SpriteRenderer>();
    auto* flash = o->AddComponent<FlashingSprite>();
    flash->color1 = 1;
    flash->color2 = 2;
    flash->numFlashes = 3;
    // Three toggles need about a second and a half, so four seconds leave ample time for a fourth
    // that must not come.
    Run(4.0f);
    EXPECT_EQ(flash->timesFlashed, 3);
    EXPECT_TRUE(flash->colorFlag);  // three toggles: resting on colour 1
    EXPECT_EQ(sprite->color(), themes.first.colors[0]);
    // A theme switch while it rests: recoloured at the end of the next frame.
    themes.Switch(themes.second);
    Frame();
    EXPECT_EQ(sprite->color(), themes.second.colors[0]);
    Run(2.0f);
    EXPECT_EQ(flash->timesFlashed, 3);
    EXPECT_EQ(sprite->color(), themes.second.colors[0]);
}

TEST_F(FlashingSpriteTest, ColourNumbersOutsideThePaletteAreWhite) {
    engine::Object* o = world().CreateObject("Odd");
    auto* image = o->AddComponent<engine::ui::Image>();
    // Black beforehand, so white can only come from the component writing it. Only color2 is set,
    // as it is the one shown first.
    image->SetColor(Color::Black());
    auto* flash = o->AddComponent<FlashingSprite>();
    flash->color2 = 9;
    Frame();
    EXPECT_EQ(image->color(), Color::White());
}

}  // namespace
}  // namespace presentation::test
