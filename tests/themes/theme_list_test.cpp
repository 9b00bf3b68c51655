#include "themes/theme_list.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(&t.GetTitleMaterial(0), &Theme::DefaultTextMaterial());
    EXPECT_EQ(&t.GetTextMaterial(-1), &Theme::DefaultTextMaterial());
}

TEST(ThemeList, SwitchingReloadsAtlasesAndCounts) {
    ThemeList list = ThemeList::Load(SOURCE / "tests" / "testdata" / "themes");
    std::vector<std::string> loaded;
    auto loader = [&](const std::filesystem::path& folder) {
        loaded.push_back(folder.filename().string());
        return Theme::AtlasPtr();  // no atlas: lookups answer none
    };
    EXPECT_FALSE(list.SetTheme(3, loader));
    EXPECT_EQ(list.current(), nullptr);
    EXPECT_TRUE(list.SetTheme(1, loader));
    EXPECT_TRUE(list.SetTheme(1, loader));
    EXPECT_EQ(list.counter(), 2);
    EXPECT_EQ(loaded.size(), 8u);
    EXPECT_EQ(loaded[0], "Track.Components");
    EXPECT_EQ(loaded[3], "UI");
    EXPECT_EQ(list.current()->GetSpriteAtlas(0), nullptr);
    EXPECT_EQ(list.current()->GetSpriteAtlas(4), nullptr);
    EXPECT_TRUE(list.current()->resourcesLoaded());
    EXPECT_FALSE(list.Get(0)->resourcesLoaded());
}

}  // namespace
}  // namespace themes
