/*
 * Loads theme folders from disk into a ThemeList and checks their order, the fallbacks of their
 * lookups and the life of their sprite atlases. SetTheme makes one theme current and hands it a
 * loader, which runs only when GetSpriteAtlas or LoadRemainingResources first needs an atlas. The
 * tests pass loaders that record or count their calls, so lazy loading and caching show in those
 * records.
 */
#include "themes/theme_list.h"

#include <gtest/gtest.h>

#include "engine/render/null/null_device.h"
#include "engine/render/sprite_atlas.h"

namespace themes {
namespace {

const std::filesystem::path SOURCE = GIZMO_TEST_SOURCE_DIR;

TEST(ThemeList, ShippedThemesLoadInOrderWithTheirLooks) {
    ThemeList list = ThemeList::Load(SOURCE / "content" / "themes");
    ASSERT_GE(list.size(), 2u);
    EXPECT_EQ(list.Get(0)->themeName, "Workshop");
    EXPECT_EQ(list.Get(1)->themeName, "Midnight");
    for (const Theme& t : list.themes()) {
        EXPECT_FALSE(t.productName.empty()) << t.themeName;
        EXPECT_GE(t.colors.size(), 12u) << t.themeName;
        EXPECT_FALSE(t.titleColorGradients.empty()) << t.themeName;
        EXPECT_FALSE(t.titleMaterials.empty()) << t.themeName;
    }
    // The two look different.
    EXPECT_NE(list.Get(0)->GetColor(3), list.Get(1)->GetColor(3));
}

TEST(ThemeList, LookupsFallBackOutOfRange) {
    ThemeList list = ThemeList::Load(SOURCE / "tests" / "testdata" / "themes");
    ASSERT_EQ(list.size(), 3u);
    const Theme& t = *list.Get(1);
    EXPECT_EQ(t.GetColor(0), Color(1, 0, 0, 1));
    EXPECT_NEAR(t.GetColor(1).a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(t.GetColor(2), Color::White());
    EXPECT_EQ(t.GetColor(-1), Color::White());
    EXPECT_EQ(t.GetTitleColorGradient(0)->name, "Sunny");
    EXPECT_EQ(t.GetTitleColorGradient(1), nullptr);
    EXPECT_EQ(t.GetTextColorGradient(0), nullptr);
    EXPECT_EQ(t.GetTextMaterial(0).outlineWidth, 4.0f);
    EXPECT_EQ(t.GetTextMaterial(0).shadowOffsetY, -2.0f);
    // Addresses are compared because a missing material must answer the one shared default object;
    // an equal copy would not pass.
    EXPECT_EQ(&t.GetTitleMaterial(0), &Theme::DefaultTextMaterial());
    EXPECT_EQ(&t.GetTextMaterial(-1), &Theme::DefaultTextMaterial());
}

TEST(ThemeList, SwitchingReloadsAtlasesAndCounts) {
    ThemeList list = ThemeList::Load(SOURCE / "tests" / "testdata" / "themes");
    std::vector<std::string> loaded;
    // Records each request as theme/atlas, with the theme's name taken two levels above the atlas
    // folder: Midnight/x/UI becomes Midnight/UI.
    auto loader = [&](const std::filesystem::path& folder) {
        loaded.push_back(folder.parent_path().parent_path().filename().string() + "/" +
                         folder.filename().string());
        return Theme::AtlasPtr();  // no atlas: lookups answer none
    };
    // Index 3 is one past the last theme: the switch is refused and leaves no theme current.
    EXPECT_FALSE(list.SetTheme(3, loader));
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_TRUE(list.SetTheme(1, loader));
    EXPECT_TRUE(list.SetTheme(1, loader));
    // The refused switch adds nothing, while choosing the theme already current counts again,
    // hence 2.
    EXPECT_EQ(list.counter(), 2);
    EXPECT_TRUE(list.current()->resourcesLoaded());
    EXPECT_FALSE(list.Get(0)->resourcesLoaded());
    // Each atlas is loaded on its first use, once, even when it cannot be had.
    EXPECT_TRUE(loaded.empty());
    const std::string theme = list.current()->folder.filename().string();
    EXPECT_EQ(list.current()->GetSpriteAtlas(Theme::ATLAS_UI), nullptr);
    EXPECT_EQ(list.current()->GetSpriteAtlas(Theme::ATLAS_UI), nullptr);
    // Indexes outside 0 to 3 answer null without reaching the loader, so the record still holds
    // one entry.
    EXPECT_EQ(list.current()->GetSpriteAtlas(4), nullptr);
    EXPECT_EQ(list.current()->GetSpriteAtlas(-1), nullptr);
    EXPECT_EQ(loaded, std::vector<std::string>{theme + "/UI"});
    // The loader answered null, yet the atlas counts as loaded; that keeps a second lookup from
    // asking again.
    EXPECT_TRUE(list.current()->AtlasLoaded(Theme::ATLAS_UI));
    EXPECT_FALSE(list.current()->AtlasLoaded(Theme::ATLAS_TRACK_OTHER));
    // The rest at once, in index order, without the one already had.
    list.current()->LoadRemainingResources();
    EXPECT_EQ(loaded, (std::vector<std::string>{theme + "/UI", theme + "/Track.Components",
                                                theme + "/Track.Other", theme + "/Track.Planks"}));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(list.current()->AtlasLoaded(i)) << i;
    // A theme switched away from forgets its atlases; the new one loads its own when asked.
    const Theme* before = list.current();
    loaded.clear();
    EXPECT_TRUE(list.SetTheme(0, loader));
    EXPECT_FALSE(before->AtlasLoaded(Theme::ATLAS_UI));
    // The theme left behind answers null and does not call the loader, even for an atlas it had
    // asked for before.
    EXPECT_EQ(before->GetSpriteAtlas(Theme::ATLAS_UI), nullptr);
    EXPECT_TRUE(loaded.empty());
    list.current()->GetSpriteAtlas(Theme::ATLAS_TRACK_PLANKS);
    EXPECT_EQ(loaded, std::vector<std::string>{list.current()->folder.filename().string() + "/Track.Planks"});
}

TEST(ThemeList, AnAtlasIsLoadedOnFirstUseAndKept) {
    // The loaded atlas is the one every later lookup answers, without loading again.
    ThemeList list = ThemeList::Load(SOURCE / "tests" / "testdata" / "themes");
    engine::render::NullDevice device;
    auto atlas = std::make_shared<engine::render::SpriteAtlas>(device);
    int calls = 0;
    // This loader is a temporary, yet the first lookup below calls it, so a copy is kept; what it
    // captures by reference must outlive that lookup.
    ASSERT_TRUE(list.SetTheme(0, [&](const std::filesystem::path&) {
        ++calls;
        return atlas;
    }));
    EXPECT_EQ(list.current()->GetSpriteAtlas(Theme::ATLAS_TRACK_OTHER), atlas);
    EXPECT_EQ(list.current()->GetSpriteAtlas(Theme::ATLAS_TRACK_OTHER), atlas);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace themes
