/*
 * Reads the include lines of a source tree and judges them against a fixed order of folders.
 * ReadIncludes turns files into edges, and CheckLayering turns edges into one line of text per
 * problem, without touching the disk, so a test can hand it made-up edges. Both ends of a quoted
 * include are reduced to a folder by ModuleOf, and LayerOf ranks that folder. Edges between
 * different folders also build a graph, which is searched for loops once all edges are in. Angled
 * includes are only held against the list of platform headers.
 */
#include "tests/layering/include_rules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace layering {

namespace {

// The layers from the bottom; a folder may include its own layer and those below.
int LayerOf(const std::string& module) {
    // The list is searched from the top, so "daily/catalogue" has to stand before "daily": the
    // other way round it would get layer 9 instead of 1, and a low folder including it would be
    // reported.
    static const std::vector<std::pair<std::string, int>> layers = {
        // The daily catalogue is a stored file like the save file: a foundation the
        // application object owns, below the daily puzzles' boards and screens.
        {"engine", 0},       {"save", 1},          {"audio", 1},        {"themes", 1},
        {"daily/catalogue", 1},
        {"app", 2},          {"presentation", 3},  {"level/parts", 4},  {"level/rules", 5},
        {"level/screen", 6}, {"level/tutorials", 7}, {"level/file", 8},  {"minigames", 9},
        {"daily", 9},        {"analytics", 9},     {"menus", 10},       {"demo", 10},
        {"showcase", 10},    {"launch", 11},
    };
    for (const auto& [prefix, layer] : layers) {  // first match wins: nested folders first
        // The added slash keeps a match to whole folder names: "engine/core" belongs to "engine",
        // but a folder "application" does not belong to "app".
        if (module == prefix || module.rfind(prefix + "/", 0) == 0) return layer;
    }
    return -1;  // a program beside the game, or a folder the rules do not know
}

bool IsProgramBesideTheGame(const std::string& module) {
    return module == "tools" || module == "tests" || module == "bench" || module == "fuzz";
}

// Matches by prefix, so "SDL" covers "SDL2/SDL.h" as well as "SDL.h", while the entries ending in
// a slash cover only headers inside that folder.
bool IsThirdPartyPlatformHeader(const std::string& included) {
    static const char* prefixes[] = {"SDL", "curl/", "fluidsynth", "librsvg", "cairo", "box2d/"};
    return std::any_of(std::begin(prefixes), std::end(prefixes),
                       [&](const char* p) { return included.rfind(p, 0) == 0; });
}

bool MayIncludePlatformHeaders(const std::string& file) {
    static const std::regex backEnd("^engine/[a-z_]+/(sdl|null|fluid)/.*");
    return std::regex_match(file, backEnd) || file.rfind("engine/platform/", 0) == 0 ||
           file.rfind("engine/physics/", 0) == 0 || file == "launch/main.cpp";
}

// The folders of a loop through `from`, or empty: a depth-first search over folder edges.
std::vector<std::string> FindLoop(const std::map<std::string, std::set<std::string>>& graph,
                                  const std::string& from) {
    std::vector<std::string> path;
    std::set<std::string> seen;
    std::function<bool(const std::string&)> visit = [&](const std::string& at) {
        auto it = graph.find(at);
        if (it == graph.end()) return false;
        for (const std::string& next : it->second) {
            if (next == from) {
                path.push_back(next);
                return true;
            }
            // Each folder is entered once at most, so the search ends even when it runs into a
            // loop that does not pass through `from`. The test for `from` has to come before this,
            // since closing the loop is the aim.
            if (!seen.insert(next).second) continue;
            path.push_back(next);
            if (visit(next)) return true;
            // Nothing beyond `next` leads back to `from`, so it leaves the path again and only the
            // folders of the loop remain.
            path.pop_back();
        }
        return false;
    };
    path.push_back(from);
    // The start folder stands at both ends of the result, as in save, themes, audio, save.
    return visit(from) ? path : std::vector<std::string>{};
}

}  // namespace

// Gives "engine/core" for "engine/core/world.cpp" and "app" for "app/global_state.h". A file
// directly in a nested folder, such as "level/x.h", gives just "level", and a path without a slash
// gives an empty name.
std::string ModuleOf(const std::string& path) {
    auto slash = path.find('/');
    if (slash == std::string::npos) return "";
    std::string top = path.substr(0, slash);
    auto second = path.find('/', slash + 1);
    bool nested = top == "engine" || top == "level" || top == "minigames" || top == "daily" ||
                  path.rfind("menus/theme_manager/", 0) == 0 || path.rfind("menus/showcases/", 0) == 0;
    if (nested && second != std::string::npos) return path.substr(0, second);
    return top;
}

std::vector<IncludeEdge> ReadIncludes(const std::filesystem::path& root,
                                      const std::vector<std::string>& folders) {
    // Group 1 is the opening bracket or quote and group 2 the path. Only blanks may stand before
    // the #, so an include behind // is not counted.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<IncludeEdge> edges;
    for (const std::string& folder : folders) {
        std::error_code ec;
        // With an error code a missing folder gives false instead of throwing, so it is skipped
        // without a word; the caller has to notice when too little was found.
        if (!std::filesystem::is_directory(root / folder, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root / folder, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const auto& p = it->path();
            if (p.extension() != ".h" && p.extension() != ".cpp") continue;
            std::string file = std::filesystem::relative(p, root).generic_string();
            std::ifstream in(p);
            std::string line;
            std::smatch m;
            while (std::getline(in, line)) {
                if (std::regex_search(line, m, include)) {
                    edges.push_back({file, m[2].str(), m[1].str() == "<"});
                }
            }
        }
    }
    // Directory iteration has no fixed order. Sorting keeps the order of the problems, and the
    // edge quoted for a loop, the same from run to run.
    std::sort(edges.begin(), edges.end(), [](const IncludeEdge& a, const IncludeEdge& b) {
        return a.file != b.file ? a.file < b.file : a.included < b.included;
    });
    return edges;
}

std::vector<std::string> CheckLayering(const std::vector<IncludeEdge>& edges) {
    std::vector<std::string> problems;
    std::map<std::string, std::set<std::string>> graph;
    std::map<std::pair<std::string, std::string>, std::string> witness;
    for (const IncludeEdge& e : edges) {
        const std::string from = ModuleOf(e.file);
        // Leaves before the graph is touched, so these programs can neither break a rule nor take
        // part in a loop.
        if (IsProgramBesideTheGame(from)) continue;
        if (e.angled) {
            if (IsThirdPartyPlatformHeader(e.included) && !MayIncludePlatformHeaders(e.file)) {
                problems.push_back(e.file + ": includes <" + e.included +
                                   "> (only the engine's back ends and launch/main.cpp talk to "
                                   "SDL, curl, FluidSynth, librsvg, cairo and Box2D)");
            }
            continue;
        }
        const std::string to = ModuleOf(e.included);
        // An empty name is a header included without a folder, and an include inside one folder is
        // free. Dropping the latter also keeps a folder from forming a loop with itself.
        if (to.empty() || to == from) continue;
        int fromLayer = LayerOf(from), toLayer = LayerOf(to);
        if (fromLayer < 0) {
            problems.push_back(e.file + ": folder " + from + " has no place in the layers");
            continue;
        }
        // Tested before the layers, so an engine file that includes app/ gets this one line and
        // not a second one about sitting below.
        if (from.rfind("engine", 0) == 0 && to.rfind("engine", 0) != 0) {
            problems.push_back(e.file + ": includes " + e.included +
                               " (engine/ includes nothing above it)");
        } else if (toLayer > fromLayer) {
            problems.push_back(e.file + ": includes " + e.included + " (" + from +
                               " sits below " + to + "; includes run downwards only)");
        }
        // Keeps the first include seen for each pair of folders, to be quoted if the pair turns
        // out to open a loop.
        if (graph[from].insert(to).second) witness[{from, to}] = e.file + " includes " + e.included;
    }
    std::set<std::string> reported;
    for (const auto& [module, targets] : graph) {
        std::vector<std::string> loop = FindLoop(graph, module);
        if (loop.empty()) continue;
        // The same loop is found from each of its folders. Dropping the repeated last folder and
        // sorting the rest gives one key for all of them, "audio save themes " for example, so the
        // loop is reported once.
        std::vector<std::string> key(loop.begin(), loop.end() - 1);
        std::sort(key.begin(), key.end());
        std::string id;
        for (const auto& k : key) id += k + " ";
        if (!reported.insert(id).second) continue;
        std::string text = "folder loop ";
        for (std::size_t i = 0; i < loop.size(); ++i) text += (i ? " -> " : "") + loop[i];
        // Quotes only the include behind the first step; the other steps are named by folder.
        text += " (" + witness[{loop[0], loop[1]}] + ")";
        problems.push_back(text);
    }
    return problems;
}

}  // namespace layering
