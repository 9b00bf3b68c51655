// The theme art checks themselves, on a small theme written into a temporary folder: a complete
// theme passes, and each kind of fault is reported.

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "themes/art/sprite_manifest.h"
#include "themes/art/theme_art_check.h"
#include "themes/art/theme_art_folder.h"
#include "tools/atlas_preview/contact_sheet.h"
#include "tools/atlas_preview/svg_check.h"

namespace themes {
namespace {

namespace fs = std::filesystem;

// Sizes are in units: Cup, 0.5 x 0.25 at 512 pixels per unit, needs an SVG of 256 x 128 px, while
// UI.Panel at scale 1 needs 64 x 64. Only Cup gives a pivot; the expected messages further down
// show that Arrow, which gives none, counts as [0.5, 0.5].
const char* const MANIFEST = R"({"atlases": {
  "Track.Components": {"pixelsPerUnit": 512, "sprites": {
      "Peg": {"size": [0.0625, 0.0625]},
      "Cup": {"size": [0.5, 0.25], "pivot": [0.5, 0]}}},
  "Track.Other": {"pixelsPerUnit": 512, "sprites": {"Arrow": {"size": [0.125, 0.0625]}}},
  "Track.Planks": {"pixelsPerUnit": 512, "sprites": {"Plank": {"size": [1, 0.0625]}}},
  "UI": {"pixelsPerUnit": 1, "sprites": {
      "UI.Panel": {"size": [64, 64], "border": [16, 16, 16, 16]}}}}})";

// An existing file is replaced whole. The stream is a temporary, so it is closed at the end of its
// statement and the text is on disk before the next check reads it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The extra text is pasted directly behind the height attribute, so it must bring its own leading
// space. Leaving it empty makes an SVG without a viewBox, and an empty body makes one that draws
// nothing; the fault table uses both.
std::string Svg(double w, double h, const std::string& extra = "",
                const std::string& body = "<rect width=\"100%\" height=\"100%\" fill=\"#c33\"/>") {
    std::ostringstream out;
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h << "\""
        << extra << ">" << body << "</svg>";
    return out.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Public, so the fault table's functions can reach the folders.
class ThemeArtChecks : public ::testing::Test {
  public:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart, and the counter gives
        // every SetUp call in this process a new folder, including the repeated calls made by the
        // fault test.
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("gizmo_theme_art_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        Write(root / "sprites.json", MANIFEST);
        std::string error;
        ASSERT_TRUE(manifest.Load(root / "sprites.json", &error)) << error;
        // a complete theme: every sprite at its size, every atlas.json in agreement
        for (const AtlasEntry& atlas : manifest.atlases()) {
            // The metadata is generated from the loaded manifest, so the two agree by
            // construction. The numbers come out with six decimals, such as 512.000000, which JSON
            // reads as 512.
            std::string meta =
                "{\"pixelsPerUnit\": " + std::to_string(atlas.pixelsPerUnit) + ", \"sprites\": {";
            for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
                const SpriteEntry& s = atlas.sprites[i];
                const double ppu = atlas.pixelsPerUnit;
                // Units times scale gives the pixel size: Peg, 0.0625 units at 512, becomes a 32 x
                // 32 SVG.
                Write(Sprite(atlas.name, s.name),
                      Svg(s.width * ppu, s.height * ppu, ViewBox(s, ppu)));
                meta += (i ? ", \"" : "\"") + s.name + "\": {\"pivot\": [" +
                        std::to_string(s.pivot[0]) + ", " + std::to_string(s.pivot[1]) + "]";
                // The border is a fixed text that matches UI.Panel, the only sprite in MANIFEST
                // with one. A sprite added there with different borders would need its own values
                // written here.
                if (s.sliced()) meta += ", \"border\": [16, 16, 16, 16]";
                meta += "}";
            }
            // The two braces close the sprites object and then the outer one, so this has to
            // follow the last sprite.
            Write(Folder(atlas.name) / "atlas.json", meta + "}}");
        }
    }

    // The error_code overload reports failure without throwing, so a folder that cannot be removed
    // does not fail the test. Besides the framework's own call, the fault test calls this between
    // its cases.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    static std::string ViewBox(const SpriteEntry& s, double ppu) {
        return " viewBox=\"0 0 " + std::to_string(s.width * ppu) + " " +
               std::to_string(s.height * ppu) + "\"";
    }
    fs::path Folder(const std::string& atlas) const { return root / "Tiny" / "Atlases" / atlas; }
    // The extension is appended to the name as text because sprite names contain dots: replacing
    // the extension of UI.Panel would give UI.svg.
    fs::path Sprite(const std::string& atlas, const std::string& name) const {
        return Folder(atlas) / (name + ".svg");
    }

    // Every problem both checks find in the theme as it is on disk now.
    std::vector<std::string> Problems() const {
        // The theme is loaded on every call, so files changed or removed since SetUp are taken
        // into account.
        ThemeArtFolder theme;
        std::string error;
        // A failed load is recorded with EXPECT because ASSERT can only be used in a function that
        // returns void.
        EXPECT_TRUE(theme.Load(root / "Tiny", &error)) << error;
        std::vector<std::string> problems = CheckThemeArt(manifest, theme);
        for (std::string& p : tools::CheckThemeSvgs(manifest, theme)) problems.push_back(p);
        return problems;
    }

    fs::path root;
    SpriteManifest manifest;
};

// This is the baseline for the fault cases: expecting exactly one problem from each makes sense
// only if the untouched theme has none.
TEST_F(ThemeArtChecks, ACompleteThemePasses) {
    const std::vector<std::string> problems = Problems();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_F(ThemeArtChecks, EachFaultIsReported) {
    // Each row damages a complete theme in one way and gives the start of the message expected for
    // it, with theme, atlas and, where it applies, sprite in front.
    const struct {
        const char* fault;
        std::function<void(ThemeArtChecks&)> make;
        const char* reported;
    } cases[] = {
        {"missing sprite",
         [](ThemeArtChecks& t) { fs::remove(t.Sprite("Track.Components", "Peg")); },
         "Tiny/Track.Components/Peg: no SVG"},
        {"sprite the manifest lacks",
         [](ThemeArtChecks& t) {
             Write(t.Sprite("Track.Other", "Extra"), Svg(8, 8, " viewBox=\"0 0 8 8\""));
         },
         "Tiny/Track.Other/Extra: not in the manifest"},
        {"missing atlas folder",
         [](ThemeArtChecks& t) { fs::remove_all(t.Folder("Track.Planks")); },
         "Tiny/Track.Planks: atlas folder missing"},
        {"foreign atlas folder",
         [](ThemeArtChecks& t) {
             Write(t.Folder("Track.Extra") / "A.svg", Svg(8, 8, " viewBox=\"0 0 8 8\""));
         },
         "Tiny/Track.Extra: not one of the four atlases"},
        {"missing atlas.json", [](ThemeArtChecks& t) { fs::remove(t.Folder("UI") / "atlas.json"); },
         "Tiny/UI: atlas.json missing"},
        {"broken atlas.json",
         [](ThemeArtChecks& t) { Write(t.Folder("UI") / "atlas.json", "{oops"); },
         "Tiny/UI: atlas.json is not a JSON object"},
        {"atlas.json at another scale",
         [](ThemeArtChecks& t) {
             Write(t.Folder("Track.Other") / "atlas.json",
                   R"({"pixelsPerUnit": 100, "sprites": {"Arrow": {"pivot": [0.5, 0.5]}}})");
         },
         "Tiny/Track.Other: atlas.json pixelsPerUnit 100, manifest 512"},
        {"pivot that disagrees",
         [](ThemeArtChecks& t) {
             Write(t.Folder("Track.Other") / "atlas.json",
                   R"({"pixelsPerUnit": 512, "sprites": {"Arrow": {"pivot": [0, 1]}}})");
         },
         "Tiny/Track.Other/Arrow: atlas.json pivot [0, 1], manifest [0.5, 0.5]"},
        {"border that disagrees",
         [](ThemeArtChecks& t) {
             Write(
                 t.Folder("UI") / "atlas.json",
                 R"({"pixelsPerUnit": 1, "sprites": {"UI.Panel": {"pivot": [0.5, 0.5], "border": [8, 16, 16, 16]}}})");
         },
         "Tiny/UI/UI.Panel: atlas.json border [8, 16, 16, 16], manifest [16, 16, 16, 16]"},
        {"sprite left out of atlas.json",
         [](ThemeArtChecks& t) {
             Write(t.Folder("Track.Other") / "atlas.json",
                   R"({"pixelsPerUnit": 512, "sprites": {}})");
         },
         "Tiny/Track.Other/Arrow: no entry in atlas.json"},
        {"SVG without a viewBox",
         [](ThemeArtChecks& t) { Write(t.Sprite("Track.Planks", "Plank"), Svg(512, 32)); },
         "Tiny/Track.Planks/Plank: no viewBox"},
        {"SVG without a width",
         [](ThemeArtChecks& t) {
             Write(t.Sprite("UI", "UI.Panel"),
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" height=\"64\" viewBox=\"0 0 64 64\">"
                   "<rect width=\"64\" height=\"64\"/></svg>");
         },
         "Tiny/UI/UI.Panel: no width"},
        {"SVG of the wrong size",
         [](ThemeArtChecks& t) {
             Write(t.Sprite("Track.Components", "Cup"), Svg(200, 128, " viewBox=\"0 0 200 128\""));
         },
         "Tiny/Track.Components/Cup: 200 x 128 px, the manifest says 256 x 128"},
        {"SVG that does not parse",
         [](ThemeArtChecks& t) { Write(t.Sprite("Track.Components", "Peg"), "<svg width=\"32\""); },
         "Tiny/Track.Components/Peg: does not parse"},
        {"SVG that draws nothing",
         [](ThemeArtChecks& t) {
             Write(t.Sprite("Track.Components", "Peg"), Svg(32, 32, " viewBox=\"0 0 32 32\"", ""));
         },
         "Tiny/Track.Components/Peg: draws nothing"},
    };
    for (const auto& c : cases) {
        // The folder is rebuilt before each case, so one case's damage never reaches the next.
        TearDown();
        SetUp();
        c.make(*this);
        const std::vector<std::string> problems = Problems();
        bool found = false;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test. Any detail that follows the expected text in a message is left free.
        for (const std::string& p : problems) found |= p.rfind(c.reported, 0) == 0;
        EXPECT_TRUE(found) << c.fault << ": expected \"" << c.reported << "\", got\n"
                           << Joined(problems);
        // One fault must give one message. A missing SVG, for instance, is to be reported once and
        // not a second time by the other of the two checks.
        EXPECT_EQ(problems.size(), 1u) << c.fault << ":\n" << Joined(problems);
    }
}

TEST_F(ThemeArtChecks, ContactSheetDrawsEverySpriteAndLeavesGapsVisible) {
    ThemeArtFolder theme;
    ASSERT_TRUE(theme.Load(root / "Tiny"));
    const fs::path png = root / "sheet.png";
    // Starting at -1, which is no possible count, shows up a call that succeeds without setting
    // it.
    int drawn = -1;
    std::string error;
    ASSERT_TRUE(tools::RenderContactSheet(manifest, theme, png, {}, &error, &drawn)) << error;
    // MANIFEST lists five sprites, so five are drawn here and four after Arrow's file is removed.
    EXPECT_EQ(drawn, static_cast<int>(manifest.spriteCount()));
    EXPECT_GT(fs::file_size(png), 0u);

    // a missing sprite is drawn as an empty box, not skipped silently
    fs::remove(Sprite("Track.Other", "Arrow"));
    // Loading again brings the theme in line with the folder after the removal. The sheet must
    // still succeed: a gap lowers the count but is no error.
    ASSERT_TRUE(theme.Load(root / "Tiny"));
    ASSERT_TRUE(tools::RenderContactSheet(manifest, theme, png, {}, &error, &drawn)) << error;
    EXPECT_EQ(drawn, static_cast<int>(manifest.spriteCount()) - 1);

    // The output's parent folder does not exist, and the call is expected to fail with a message,
    // not to create it.
    EXPECT_FALSE(tools::RenderContactSheet(manifest, theme, root / "no" / "such" / "folder.png", {},
                                           &error, &drawn));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
}

TEST_F(ThemeArtChecks, AManifestThatCannotBeUsedIsRefused) {
    // The last two rows also lack three of the four atlases, yet the error must name the bad size
    // or scale. A faulty entry therefore has to be reported even when the set of atlases is
    // incomplete.
    const struct {
        const char* fault;
        const char* text;
        const char* reason;
    } cases[] = {
        {"not JSON", "{", "is not valid JSON"},
        {"no atlases", "{}", "has no \"atlases\" object"},
        {"an atlas missing",
         R"({"atlases": {"Track.Components": {"pixelsPerUnit": 512, "sprites": {}}}})",
         "the manifest lacks the atlas Track.Other"},
        {"a sprite without a size",
         R"({"atlases": {"Track.Components": {"pixelsPerUnit": 512, "sprites": {"Peg": {}}}}})",
         "Track.Components/Peg: size must be two positive numbers"},
        {"a scale of zero",
         R"({"atlases": {"Track.Components": {"pixelsPerUnit": 0, "sprites": {}}}})",
         "Track.Components: pixelsPerUnit must be a positive number"},
    };
    for (const auto& c : cases) {
        Write(root / "bad.json", c.text);
        // A new manifest for each case keeps anything read from an earlier text out of the result.
        SpriteManifest bad;
        std::string error;
        EXPECT_FALSE(bad.Load(root / "bad.json", &error)) << c.fault;
        // The reason may stand anywhere in the message, which leaves room for a file name in front
        // of it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.fault << ": " << error;
    }
    // A file that does not exist is tried apart from the table, since each row there writes its
    // text to disk first.
    std::string error;
    EXPECT_FALSE(SpriteManifest().Load(root / "absent.json", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
}  // namespace themes
