// A level scene under theme switches: every part that draws from the theme reloads once per
// switch (the shadows under the parts included), the parts cast shadows only where pictures
// are drawn, and the pickups turn their theme's frames where they are drawn.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "level/parts/extra_run.h"
#include "level/parts/jewel.h"
#include "presentation/flip_book_clock.h"
#include "presentation/sprite_drop_shadow.h"
#include "tests/level/level_fixture.h"
#include "themes/load_animated_sprite_from_current_theme.h"
#include "themes/theme_follower.h"

namespace level::test {
namespace {

// The level drawn by the software renderer, as the game draws it.
class DrawnLevelTest : public LevelFixture {
protected:
    DrawnLevelTest() { device = engine::render::EngineServicesOptions::Device::Offscreen; }

    std::map<const themes::ThemeFollower*, int> Reloads() {
        std::map<const themes::ThemeFollower*, int> out;
        for (auto* f : runtime->world().FindObjectsOfType<themes::ThemeFollower>()) out[f] = f->reloadCount();
        return out;
    }
    int Count(const char* name) {
        int n = 0;
        for (auto* r : runtime->world().FindObjectsOfType<engine::render::SpriteRenderer>(true))
            if (r->object().name() == name) ++n;
        return n;
    }
};

struct SwitchCase {
    const char* what;
    std::vector<int> switchesInOneFrame;  // theme numbers, in order
};

TEST_F(DrawnLevelTest, OneFrameOfSwitchesReloadsEveryFollowerExactlyOnce) {
    const SwitchCase cases[] = {
        {"to another theme", {1}},
        {"to the theme already current", {0}},
        {"twice within one frame", {2, 1}},
    };
    for (const SwitchCase& c : cases) {
        TearDown();  // each case in a fresh game
        SetUp();
        EstablishApplication();
        Build(Load("JewelCollect.005"), false, true);
        Frames(2);
        ASSERT_TRUE(Global().SetTheme(0));
        Frames(2);
        auto before = Reloads();
        // Marbles, pegs, cups, pieces, pickups, the backdrop, the screen and the shadows.
        ASSERT_GT(before.size(), 20u) << c.what;
        ASSERT_GT(Count("SpriteShadow"), 0) << c.what;
        for (int theme : c.switchesInOneFrame) ASSERT_TRUE(Global().SetTheme(static_cast<std::uint8_t>(theme)));
        Frames(1);
        Frames(3);  // and no second reload in the frames after
        auto after = Reloads();
        int missed = 0, twice = 0;
        std::string first;
        for (const auto& [follower, count] : before) {
            int gained = after.count(follower) ? after[follower] - count : -1;
            if (gained != 1 && first.empty()) {
                first = follower->object().name() + " gained " + std::to_string(gained);
            }
            if (gained < 1) ++missed;
            if (gained > 1) ++twice;
        }
        EXPECT_EQ(missed, 0) << c.what << ": " << first;
        EXPECT_EQ(twice, 0) << c.what << ": " << first;
    }
}

TEST_F(DrawnLevelTest, PartsCastShadowsThatFollowThemOnlyWherePicturesAreDrawn) {
    EstablishApplication();
    Build(Load("Level.005"), false, true);
    Frames(2);
    auto shadows = runtime->world().FindObjectsOfType<presentation::SpriteDropShadow>();
    ASSERT_FALSE(shadows.empty());
    int shown = 0;
    for (auto* s : shadows) {
        if (!s->ShadowShown()) continue;
        ++shown;
        // Offset down and to the right of its part, on the board under it.
        engine::Vec3 part = s->transform().position();
        engine::Vec3 shadow = s->shadow->transform().position();
        EXPECT_GT(shadow.x, part.x);
        EXPECT_LT(shadow.y, part.y);
    }
    EXPECT_GT(shown, 0);
    EXPECT_EQ(Count("SpriteShadow"), static_cast<int>(shadows.size()));
}

TEST_F(LevelFixture, NoShadowsAreBuiltWhereNothingIsDrawn) {
    Build(Load("Level.005"), true, false);
    EXPECT_TRUE(runtime->world().FindObjectsOfType<presentation::SpriteDropShadow>(true).empty());
    EXPECT_EQ(runtime->world().FindByName("SpriteShadow"), nullptr);
}

TEST_F(LevelFixture, PickupsKeepTheirFirstFrameWhereNothingIsDrawn) {
    Build(Load("JewelCollect.005"));
    auto books = runtime->world().FindObjectsOfType<themes::LoadAnimatedSpriteFromCurrentTheme>(true);
    ASSERT_FALSE(books.empty());
    EXPECT_TRUE(runtime->world().FindObjectsOfType<presentation::FlipBookClock>(true).empty());
    Frames(120);
    for (auto* book : books) EXPECT_EQ(book->currentSpriteIndex, 0) << book->object().name();
}

TEST_F(DrawnLevelTest, JewelsGlintAndCoinsSpinThroughTheirThemesFrames) {
    Build(Load("JewelCollect.005"));
    auto jewels = runtime->world().FindObjectsOfType<Jewel>();
    auto coins = runtime->world().FindObjectsOfType<ExtraRun>();
    ASSERT_FALSE(jewels.empty());
    ASSERT_FALSE(coins.empty());
    struct Pickup {
        themes::LoadAnimatedSpriteFromCurrentTheme* book;
        std::vector<std::string> names;
    };
    std::vector<Pickup> pickups;
    for (auto* j : jewels) pickups.push_back({j->spriteAnimation, {"Jewel.1", "Jewel.2", "Jewel.3", "Jewel.4"}});
    for (auto* c : coins)
        pickups.push_back({c->spriteAnimation,
                           {"ExtraRun.1", "ExtraRun.2", "ExtraRun.3", "ExtraRun.4", "ExtraRun.5", "ExtraRun.6"}});
    std::vector<std::vector<bool>> seen;
    for (const Pickup& p : pickups) {
        ASSERT_NE(p.book, nullptr);
        EXPECT_EQ(p.book->sprites, p.names);
        seen.emplace_back(p.names.size(), false);
    }
    // Within a jewel's whole round (under 2 s) every frame of every pickup shows.
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        for (std::size_t i = 0; i < pickups.size(); ++i) {
            int index = pickups[i].book->currentSpriteIndex;
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int>(seen[i].size()));
            seen[i][static_cast<std::size_t>(index)] = true;
        }
    }
    for (std::size_t i = 0; i < pickups.size(); ++i)
        EXPECT_EQ(seen[i], std::vector<bool>(seen[i].size(), true)) << pickups[i].names.front();
}

}  // namespace
}  // namespace level::test
