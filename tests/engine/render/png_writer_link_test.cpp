// The screenshot writer never writes through a link someone left beside its output.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/render/image.h"
#include "engine/render/sdl/png_writer.h"
#include "tests/engine/platform/temp_folder.h"

namespace engine::render {
namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PngWriterLinks, ALinkAtTheOldTemporaryNameOrTheOutputIsNeverFollowed) {
    engine::test::TempFolder tmp;
    const auto victim = tmp.path() / "victim.txt";
    std::ofstream(victim) << "precious";
    Image image(4, 4);
    const auto out = tmp.path() / "shot.png";
    // The writer used to open "<out>.tmp" with O_TRUNC, following a link planted there.
    std::filesystem::create_symlink(victim, tmp.path() / "shot.png.tmp");
    std::string error;
    ASSERT_TRUE(WritePng(image, out, &error)) << error;
    EXPECT_EQ(Contents(victim), "precious");
    Image back;
    ASSERT_TRUE(ReadPng(out, back, &error)) << error;
    EXPECT_EQ(back.width, 4);
    // A link in the output's place is refused rather than replaced or followed.
    std::filesystem::remove(out);
    std::filesystem::create_symlink(victim, out);
    EXPECT_FALSE(WritePng(image, out, &error));
    EXPECT_NE(error.find("a symbolic link; not replaced"), std::string::npos) << error;
    EXPECT_EQ(Contents(victim), "precious");
}

}  // namespace
}  // namespace engine::render
