#include "engine/ui/start_text_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "tests/engine/ui/fake_text_rasterizer.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine::ui::test {
namespace {

namespace fs = std::filesystem;

// The fake's fixed glyph boxes, counting every question that reaches it.
class CountingRasterizer : public engine::test::FakeTextRasterizer {
public:
    explicit CountingRasterizer(std::string identity, int* asked) : identity_(std::move(identity)), asked_(asked) {}
    FontMetrics Metrics(int face, int pixelSize) override {
        ++*asked_;
        return FakeTextRasterizer::Metrics(face, pixelSize);
    }
    int MeasureWidth(int face, int pixelSize, std::string_view utf8) override {
        ++*asked_;
        return FakeTextRasterizer::MeasureWidth(face, pixelSize, utf8);
    }
    bool Render(int face, int pixelSize, int outline, std::string_view utf8, CoverageBitmap& out) override {
        ++*asked_;
        return FakeTextRasterizer::Render(face, pixelSize, outline, utf8, out);
    }
    std::string Identity() const override { return identity_; }

private:
    std::string identity_;
    int* asked_;
};

// What a screen asks of the text: every answer, in order, to compare one start with another.
struct Answers {
    std::vector<int> numbers;
    std::vector<std::vector<std::uint8_t>> images;
    bool operator==(const Answers&) const = default;
};

using Screen = std::function<void(TextRasterizer&, Answers&)>;

void Menu(TextRasterizer& text, Answers& a) {
    const FontMetrics m = text.Metrics(0, 26);
    a.numbers.insert(a.numbers.end(), {m.ascent, m.descent, m.lineSkip});
    for (const char* label : {"Play", "Themes", "Daily", "12"}) {
        a.numbers.push_back(text.MeasureWidth(0, 26, label));
        CoverageBitmap fill, outline;
        a.numbers.push_back(text.Render(0, 26, 0, label, fill));
        a.numbers.push_back(text.Render(1, 26, 2, label, outline));
        a.numbers.insert(a.numbers.end(), {fill.width, fill.height, outline.width, outline.height});
        a.images.push_back(fill.pixels);
        a.images.push_back(outline.pixels);
    }
}

class StartTextCacheTest : public ::testing::Test {
protected:
    // One start of the game: the screen's texts, then the end of the start, then the cache is
    // gone (its file written). Returns how many questions reached the real rasterizer.
    int Start(const Screen& screen, Answers* answers = nullptr, const std::string& identity = "fonts v1",
              const Screen& afterwards = nullptr) {
        int asked = 0;
        StartTextCache cache(std::make_unique<CountingRasterizer>(identity, &asked), dir.path());
        Answers local;
        screen(cache, answers ? *answers : local);
        cache.EndOfStart();
        if (afterwards) afterwards(cache, local);
        return asked;
    }
    fs::path File() const { return dir.path() / StartTextCache::FILE_NAME; }

    engine::test::TempFolder dir;
};

TEST_F(StartTextCacheTest, TheNextStartAnswersEveryTextOfTheFirstScreenWithoutTheFonts) {
    Answers first, second;
    EXPECT_GT(Start(Menu, &first), 0);
    ASSERT_TRUE(fs::exists(File()));
    EXPECT_EQ(Start(Menu, &second), 0);
    EXPECT_EQ(first, second);
    // A start that asks nothing new leaves the file as it was.
    const auto old = fs::last_write_time(File()) - std::chrono::hours(1);
    fs::last_write_time(File(), old);
    EXPECT_EQ(Start(Menu), 0);
    EXPECT_EQ(fs::last_write_time(File()), old);
}

// Whatever happened to the file, the texts come out right and the next start is served again.
struct Spoil {
    const char* name;
    std::function<void(const fs::path&)> spoil;
    std::string identity = "fonts v1";
    bool replaceable = true;  // false: not a file the cache may write over
};

class SpoiltFile : public StartTextCacheTest, public ::testing::WithParamInterface<Spoil> {};

std::vector<char> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void WriteFile(const fs::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST_P(SpoiltFile, IsAMissAndIsWrittenAfresh) {
    Answers first, second;
    Start(Menu, &first);
    GetParam().spoil(File());
    EXPECT_GT(Start(Menu, &second, GetParam().identity), 0);
    EXPECT_EQ(first, second);
    const int asked = Start(Menu, nullptr, GetParam().identity);
    if (GetParam().replaceable) {
        EXPECT_EQ(asked, 0);
    } else {
        EXPECT_GT(asked, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiltFile,
    ::testing::Values(
        Spoil{"OtherFonts", [](const fs::path&) {}, "fonts v2"},
        Spoil{"FlippedPixel",
              [](const fs::path& f) {
                  auto b = ReadFile(f);
                  b[b.size() * 2 / 3] ^= 0x10;
                  WriteFile(f, b);
              }},
        Spoil{"Truncated",
              [](const fs::path& f) {
                  auto b = ReadFile(f);
                  b.resize(b.size() / 2);
                  WriteFile(f, b);
              }},
        Spoil{"Empty", [](const fs::path& f) { WriteFile(f, {}); }},
        Spoil{"AFolderInItsPlace",
              [](const fs::path& f) {
                  fs::remove(f);
                  fs::create_directory(f);
              },
              "fonts v1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartTextCacheTest, TheFileHoldsOnlyWhatTheLastStartAskedFor) {
    const Screen play = [](TextRasterizer& t, Answers& a) { a.numbers.push_back(t.MeasureWidth(0, 20, "Play")); };
    const Screen both = [](TextRasterizer& t, Answers& a) {
        a.numbers.push_back(t.MeasureWidth(0, 20, "Play"));
        a.numbers.push_back(t.MeasureWidth(0, 20, "Quit"));
    };
    const Screen later = [](TextRasterizer& t, Answers& a) { a.numbers.push_back(t.MeasureWidth(0, 20, "Later")); };
    // Texts asked once the start is over reach the fonts and are not kept.
    EXPECT_EQ(Start(both, nullptr, "fonts v1", later), 3);
    EXPECT_EQ(Start(both, nullptr, "fonts v1", later), 1);
    // A start that asks less drops the rest from the file.
    EXPECT_EQ(Start(play), 0);
    EXPECT_EQ(Start(both), 1);
}

TEST_F(StartTextCacheTest, ARasterizerThatCannotTellItsFontsIsNeverCached) {
    EXPECT_GT(Start(Menu, nullptr, ""), 0);
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_GT(Start(Menu, nullptr, ""), 0);
}

}  // namespace
}  // namespace engine::ui::test
