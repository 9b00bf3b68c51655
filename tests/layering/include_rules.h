#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

// One #include of a source file: the including file and the included path, both as written
// from the repository root ("level/rules/level_state.h").
struct IncludeEdge {
    std::string file;
    std::string included;
    bool angled = false;  // <...> rather than "..."
};

// The folder a file belongs to for the layering rules: engine/<sub>, level/<layer>,
// minigames/<game>, daily/<part>, menus/theme_manager, else the top-level folder.
std::string ModuleOf(const std::string& path);

// Every #include of every .h and .cpp below the given top-level folders of root.
std::vector<IncludeEdge> ReadIncludes(const std::filesystem::path& root,
                                      const std::vector<std::string>& folders);

// The rules of the house, each broken edge as one line naming the file and the rule:
// - engine/ includes nothing above it;
// - a game folder includes only folders of its own layer or below (engine, foundations,
//   app, presentation, level parts < rules < screen < file, minigames/daily/analytics, menus,
//   launch), so only the composition root (launch/) includes everything;
// - only the engine's back ends, the engine's platform layer, physics (Box2D) and launch/main.cpp include
//   SDL, curl, FluidSynth, librsvg, cairo or Box2D headers;
// - no loop between two folders, even of one layer.
// Programs beside the game (tools, tests, bench, fuzz) may include anything.
std::vector<std::string> CheckLayering(const std::vector<IncludeEdge>& edges);

}  // namespace layering
