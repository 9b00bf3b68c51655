// The house's layering, read from the includes of the whole tree: one line per broken rule.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/layering/include_rules.h"

namespace layering {
namespace {

TEST(Layering, TheTreeKeepsItsLayers) {
    const std::vector<std::string> folders = {"engine",    "save",  "audio",    "themes",
                                              "app",       "presentation", "level", "minigames",
                                              "daily",     "analytics", "menus", "demo",
                                              "showcase",  "launch"};
    std::vector<IncludeEdge> edges = ReadIncludes(std::getenv("GIZMO_SOURCE_DIR"), folders);
    // ReadIncludes passes over missing folders silently, so a wrong root would yield no edges,
    // hence no problems, and the test would pass without having looked at anything.
    ASSERT_GT(edges.size(), 500u) << "the tree's includes were not found";
    for (const std::string& problem : CheckLayering(edges)) ADD_FAILURE() << problem;
}

TEST(Layering, EachKindOfForbiddenEdgeIsNamed) {
    struct Case {
        IncludeEdge edge;
        const char* says;
    };
    const Case cases[] = {
        {{"engine/core/world.cpp", "app/global_state.h"}, "engine/ includes nothing above it"},
        {{"level/rules/level_state.cpp", "level/screen/selector.h"}, "sits below level/screen"},
        {{"app/global_state.cpp", "menus/main_menu.h"}, "sits below menus"},
        {{"menus/main_menu.cpp", "launch/launcher.h"}, "sits below launch"},
        {{"level/parts/ball.cpp", "SDL2/SDL.h", true}, "only the engine's back ends"},
        {{"elsewhere/thing.cpp", "app/global_state.h"}, "has no place in the layers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge.file + " -> " + c.edge.included);
        // Each edge is checked alone, so no loop can form and exactly one problem is due. That
        // also proves that an edge breaking two rules, as engine/ including app/ does, is not
        // reported twice.
        std::vector<std::string> problems = CheckLayering({c.edge});
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.edge.file), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.says), std::string::npos) << problems[0];
    }
}

// The three folders share layer 1, so no single edge runs upwards and only the search for loops
// can object. It meets the loop from all three folders but must report it once. Without the last
// edge, audio to save, a plain chain is left, which is allowed.
TEST(Layering, LoopsBetweenFoldersOfOneLayerAreFound) {
    std::vector<IncludeEdge> loop = {{"save/a.cpp", "themes/b.h"}, {"themes/b.cpp", "audio/c.h"},
                                     {"audio/c.cpp", "save/d.h"}};
    std::vector<std::string> problems = CheckLayering(loop);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("folder loop"), std::string::npos) << problems[0];
    loop.pop_back();
    EXPECT_TRUE(CheckLayering(loop).empty());
}

// Covers the exceptions too: a back end and launch/main.cpp with SDL, a tool that reaches up to
// launch/, and menus/theme_manager including menus, two folders that share layer 10.
TEST(Layering, AllowedEdgesPass) {
    std::vector<IncludeEdge> fine = {
        {"launch/scene_registry.cpp", "menus/menu_scenes.h"},
        {"level/screen/level_ui.cpp", "level/rules/level_state.h"},
        {"engine/render/sdl/sdl_renderer.cpp", "SDL2/SDL.h", true},
        {"launch/main.cpp", "SDL2/SDL.h", true},
        {"tools/level_check/main.cpp", "launch/launcher.h"},
        {"menus/theme_manager/theme_manager.cpp", "menus/menu_frame.h"},
    };
    for (const std::string& p : CheckLayering(fine)) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace layering
