// The shipped theme art: the manifest every theme follows, and every shipped theme against it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "themes/art/sprite_manifest.h"
#include "themes/art/theme_art_check.h"
#include "themes/art/theme_art_folder.h"
#include "tools/atlas_preview/svg_check.h"

namespace themes {
namespace {

namespace fs = std::filesystem;

// The variable is read on each call. When it is unset, the path starts at the working directory,
// so the program then has to be run from the source root to find the themes. The null check has to
// come first, because building a path from a null pointer is undefined.
fs::path ThemesRoot() {
    const char* source = std::getenv("GIZMO_SOURCE_DIR");
    return fs::path(source ? source : ".") / "content" / "themes";
}

// The newline and indent go in front of each entry, so the result can be streamed straight after a
// theme name. An empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& l : lines) out << "\n  " << l;
    return out.str();
}

// Binary mode keeps line endings as they are, so two files compare byte for byte. A file that
// cannot be opened gives an empty string and no error, so callers have to treat empty as "nothing
// read".
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Manifest and themes are loaded again for each test. A failed assertion in SetUp keeps the test
// body from running, so the tests may take both as loaded.
class ShippedThemeArt : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(manifest.Load(ThemesRoot() / "sprites.json", &error)) << error;
        for (const fs::path& folder : FindThemeFolders(ThemesRoot())) {
            ThemeArtFolder theme;
            ASSERT_TRUE(theme.Load(folder, &error)) << error;
            shipped.push_back(std::move(theme));
        }
    }

    // The pointer leads into the shipped vector, so it holds only while that vector is not
    // changed. An unknown name gives null.
    const ThemeArtFolder* Theme(const std::string& name) const {
        for (const ThemeArtFolder& t : shipped) {
            if (t.themeName() == name) return &t;
        }
        return nullptr;
    }

    SpriteManifest manifest;
    std::vector<ThemeArtFolder> shipped;
};

// Atlases are compared by position, so their order in the manifest is checked along with their
// names and scales.
TEST_F(ShippedThemeArt, ManifestHoldsTheFourAtlasesAtTheirScales) {
    const struct {
        const char* atlas;
        float pixelsPerUnit;
    } expected[] = {
        {"Track.Components", 512}, {"Track.Other", 512}, {"Track.Planks", 512}, {"UI", 1}};
    // This has to stop the test on a mismatch, since the loop below indexes exactly four entries.
    ASSERT_EQ(manifest.atlases().size(), 4u);
    // One set serves all the atlases, so a name repeated in a different atlas is caught as well as
    // one repeated within its own.
    std::set<std::string> names;
    for (std::size_t i = 0; i < 4; ++i) {
        const AtlasEntry& atlas = manifest.atlases()[i];
        EXPECT_EQ(atlas.name, expected[i].atlas);
        EXPECT_EQ(atlas.pixelsPerUnit, expected[i].pixelsPerUnit) << atlas.name;
        EXPECT_FALSE(atlas.sprites.empty()) << atlas.name;
        for (const SpriteEntry& s : atlas.sprites) {
            // one name, one sprite: a lookup never depends on which atlas is asked
            EXPECT_TRUE(names.insert(s.name).second) << s.name << " is listed twice";
            EXPECT_GE(s.pivot[0], 0.0f) << s.name;
            EXPECT_LE(s.pivot[0], 1.0f) << s.name;
            EXPECT_GE(s.pivot[1], 0.0f) << s.name;
            EXPECT_LE(s.pivot[1], 1.0f) << s.name;
            // Sizes are in units and borders in pixels, so the size is scaled first. A sprite
            // 0.0625 units wide at 512 pixels per unit is 32 px, and its left and right borders
            // may add up to 32 at most.
            const float w = s.width * atlas.pixelsPerUnit, h = s.height * atlas.pixelsPerUnit;
            EXPECT_LE(s.border[0] + s.border[2], w) << s.name << ": borders wider than the sprite";
            EXPECT_LE(s.border[1] + s.border[3], h) << s.name << ": borders taller than the sprite";
        }
    }
}

// Names the game's code looks up; renaming one of them silently blanks that object.
TEST_F(ShippedThemeArt, ManifestKeepsTheNamesTheGameUses) {
    const struct {
        const char* atlas;
        const char* sprite;
    } used[] = {
        {"Track.Components", "Switch.TwoSided"},
        {"Track.Components", "Switch.OneSided"},
        {"Track.Components", "Redirector"},
        {"Track.Components", "Ball.Yellow"},
        {"Track.Components", "Ball.Red"},
        {"Track.Components", "Ball.Reflection"},
        {"Track.Components", "Cup.Yellow"},
        {"Track.Components", "Cup.Red"},
        {"Track.Components", "Peg"},
        {"Track.Components", "Attachment"},
        {"Track.Components", "Jewel.1"},
        {"Track.Components", "ExtraRun.1"},
        {"Track.Components", "Plus.4"},
        {"Track.Other", "Background.Level"},
        {"Track.Other", "Rotator"},
        {"Track.Other", "Selector"},
        {"Track.Planks", "Plank.Long"},
        {"UI", "UI.Button.Wide"},
        {"UI", "UI.Icon.Coin"},
        {"UI", "UI.Icon.Star"},
        {"UI", "UI.Icon.Star.Empty"},
        {"UI", "UI.Icon.Token"},
        {"UI", "UI.Icon.Medal.Gold"},
        {"UI", "UI.Slider.Handle"},
    };
    for (const auto& u : used) {
        // A missing atlas ends the test because it is dereferenced next. A missing sprite only
        // records a failure, so one run lists them all.
        const AtlasEntry* atlas = manifest.FindAtlas(u.atlas);
        ASSERT_NE(atlas, nullptr) << u.atlas;
        EXPECT_NE(atlas->Find(u.sprite), nullptr) << u.atlas << "/" << u.sprite;
    }
}

// The lookup is by name alone; the order in which the folders were found plays no part.
TEST_F(ShippedThemeArt, ThemesZeroAndOneAreShipped) {
    EXPECT_NE(Theme("Workshop"), nullptr);
    EXPECT_NE(Theme("Midnight"), nullptr);
}

TEST_F(ShippedThemeArt, EveryThemeHasExactlyTheManifestsSprites) {
    // With no themes the loop would run zero times and the test would pass without checking
    // anything.
    ASSERT_FALSE(shipped.empty());
    for (const ThemeArtFolder& theme : shipped) {
        const std::vector<std::string> problems = CheckThemeArt(manifest, theme);
        EXPECT_TRUE(problems.empty()) << theme.themeName() << Lines(problems);
    }
}

TEST_F(ShippedThemeArt, EverySvgParsesHasItsSizeAndDraws) {
    ASSERT_FALSE(shipped.empty());
    for (const ThemeArtFolder& theme : shipped) {
        std::vector<std::string> problems = tools::CheckThemeSvgs(manifest, theme);
        // The icon lies in the theme's own folder, outside the atlases, so it is checked
        // separately at 256 x 256. Its problems join the same list, which gives one report per
        // theme.
        for (std::string& p :
             tools::CheckSvgFile(theme.themeName() + "/Icon.svg",
                                 (theme.folder() / "Icon.svg").string(), 256, 256)) {
            problems.push_back(std::move(p));
        }
        EXPECT_TRUE(problems.empty()) << theme.themeName() << Lines(problems);
    }
}

// A theme restyles every sprite; an identical file means one theme's drawing was copied into
// another. Only tintable white particles may stay the same everywhere.
TEST_F(ShippedThemeArt, EveryTwoThemesDrawEverySpriteDifferently) {
    ASSERT_GE(shipped.size(), 2u);
    const std::set<std::string> shared = {"Particle.Glow", "Particle.Confetti"};
    for (std::size_t i = 0; i < shipped.size(); ++i) {
        // Starting at i + 1 visits each pair once and keeps a theme from being compared with
        // itself: three themes give 0-1, 0-2 and 1-2.
        for (std::size_t j = i + 1; j < shipped.size(); ++j) {
            const ThemeArtFolder& a = shipped[i];
            const ThemeArtFolder& b = shipped[j];
            std::vector<std::string> same;
            for (const AtlasEntry& atlas : manifest.atlases()) {
                for (const SpriteEntry& s : atlas.sprites) {
                    if (shared.count(s.name)) continue;
                    const std::string ta = ReadText(a.SpritePath(atlas.name, s.name));
                    // Two unreadable files would both come back empty and count as the same
                    // drawing, so empty text is left out here.
                    if (!ta.empty() && ta == ReadText(b.SpritePath(atlas.name, s.name))) {
                        same.push_back(atlas.name + "/" + s.name);
                    }
                }
            }
            EXPECT_TRUE(same.empty()) << "drawn the same by " << a.themeName() << " and " << b.themeName()
                                      << ":" << Lines(same);
        }
    }
}

}  // namespace
}  // namespace themes
