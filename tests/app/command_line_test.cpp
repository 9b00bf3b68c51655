/*
 * Checks the parser that turns command-line words into options. A result carries both the options
 * and an error text, and an empty error means the line was accepted. The tests cover a full
 * accepted line, a list of refused ones, and the help text.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(CommandLine, HeadlessRunOptions) {
    // Mixes the two ways of giving a value, "--frames=600" and "--seed 7". 8191 is the highest
    // daily puzzle accepted; 8192 is refused below.
    auto r = ParseCommandLine({"--headless", "--scene", "Demo.Physics", "--frames=600", "--seed",
                               "7", "--data-dir", "/tmp/d", "--size", "360x640", "--daily-puzzle", "8191"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.scene, "Demo.Physics");
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.width, 360);
    EXPECT_EQ(r.options.height, 640);
    EXPECT_EQ(r.options.dailyPuzzle, 8191);
    // -1 stands for no puzzle asked for. It is a default only: typing it as a value is an error.
    EXPECT_EQ(ParseCommandLine({}).options.dailyPuzzle, -1);
    EXPECT_FALSE(r.options.verbose);
    EXPECT_FALSE(r.options.printScene);
    auto talk = ParseCommandLine({"--verbose", "--print-scene"});
    ASSERT_EQ(talk.error, "");
    EXPECT_TRUE(talk.options.verbose);
    EXPECT_TRUE(talk.options.printScene);
}

TEST(CommandLine, RejectsWhatItDoesNotUnderstand) {
    // Covers unknown options, missing, empty or malformed values, trailing characters after a
    // number, a value given to a plain flag, and sizes or puzzle numbers out of range.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--frames"}, {"--frames", "-3"}, {"--frames", "12x"}, {"--seed", "abc"},
        {"--headless=yes"}, {"--size", "100"}, {"--size", "0x0"}, {"--renderer", "vulkan"},
        {"--scene", ""}, {"--daily-puzzle", "8192"}, {"--daily-puzzle", "-1"}};
    for (const auto& args : bad) {
        EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
    }
}

TEST(CommandLine, HelpListsEveryOption) {
    std::string help = HelpText("gizmodrome");
    for (const char* name : {"--headless", "--scene", "--frames", "--seed", "--data-dir", "--input",
                             "--screenshot", "--theme", "--daily-puzzle", "--size", "--renderer", "--help",
                             "--verbose", "--print-scene"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name;
    }
}

}  // namespace
}  // namespace app
