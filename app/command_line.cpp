/*
 * Turns the program's arguments into options and produces the help text, both from one table. Each
 * entry ties an option name to its help, a function that checks and stores the value, and whether
 * a value is needed. The parser walks the arguments from left to right and stops at the first one
 * it cannot accept, with a message in the result's error. Because the help walks the same table, a
 * new entry is parsed and listed without further changes.
 */
#include "app/command_line.h"

#include <charconv>
#include <functional>
#include <map>

namespace app {

namespace {

// The whole text has to be the number: "12" passes, while "", "12x", "+12" and a value too large
// for T fail.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

struct Option {
    // For an option with a value this starts with the value's name and two spaces, which HelpText
    // needs to split it.
    const char* help;
    // Applies the value (null for flags); false when the value is not acceptable.
    std::function<bool(CommandLine&, const std::string*)> apply;
    // When true, apply is handed a non-null string, which is why those entries dereference it
    // unchecked.
    bool takesValue;
};

// Flag entries return the result of their assignment, which is true and so doubles as success. The
// map is sorted by name, and that is also the order of the help.
const std::map<std::string, Option>& Options() {
    static const std::map<std::string, Option> options = {
        {"--headless", {"no window and no audio device; fixed frame time, no sleeping",
                        [](CommandLine& c, const std::string*) { return c.headless = true; }, false}},
        {"--help", {"show this text", [](CommandLine& c, const std::string*) { return c.help = true; }, false}},
        {"--scene", {"NAME  start in this scene",
                     [](CommandLine& c, const std::string* v) { c.scene = *v; return !v->empty(); }, true}},
        {"--frames", {"N  stop after N frames",
                      [](CommandLine& c, const std::string* v) { return ParseNumber(*v, c.frames) && c.frames >= 0; }, true}},
        {"--seed", {"S  seed of the random source (default 1)",
                    [](CommandLine& c, const std::string* v) { return ParseNumber(*v, c.seed); }, true}},
        {"--data-dir", {"DIR  where the save file lives (default $XDG_DATA_HOME/gizmodrome)",
                        [](CommandLine& c, const std::string* v) { c.dataDir = *v; return !v->empty(); }, true}},
        {"--input", {"FILE  scripted touches and keys (JSON), for headless runs",
                     [](CommandLine& c, const std::string* v) { c.inputFile = *v; return !v->empty(); }, true}},
        {"--screenshot", {"OUT.png  write the last frame as PNG (software renderer)",
                          [](CommandLine& c, const std::string* v) { c.screenshot = *v; return !v->empty(); }, true}},
        {"--theme", {"N  switch to theme N at start",
                     [](CommandLine& c, const std::string* v) { return ParseNumber(*v, c.theme) && c.theme >= 0; }, true}},
        {"--daily-puzzle", {"N  the catalogue's puzzle N is the one a daily board scene plays",
                            [](CommandLine& c, const std::string* v) {
                                return ParseNumber(*v, c.dailyPuzzle) && c.dailyPuzzle >= 0 &&
                                       c.dailyPuzzle <= 8191;
                            }, true}},
        {"--size", {"WxH  headless frame size in pixels (default 720x1280)",
                    [](CommandLine& c, const std::string* v) {
                        // For "720x1280" the split is at index 3. A missing half, as in "720x",
                        // fails as an empty number, and a second x fails in the height.
                        auto x = v->find('x');
                        return x != std::string::npos && ParseNumber(v->substr(0, x), c.width) &&
                               ParseNumber(v->substr(x + 1), c.height) && c.width >= 16 &&
                               c.height >= 16 && c.width <= 8192 && c.height <= 8192;
                    }, true}},
        {"--verbose", {"say at start where the data, cache and config folders are",
                       [](CommandLine& c, const std::string*) { return c.verbose = true; }, false}},
        {"--print-scene", {"print the name of the scene active at the end, for scripts",
                           [](CommandLine& c, const std::string*) { return c.printScene = true; }, false}},
        {"--renderer", {"sdl|null  drawing back end (null draws nothing)",
                        [](CommandLine& c, const std::string* v) {
                            c.renderer = *v;
                            return *v == "sdl" || *v == "null";
                        }, true}},
    };
    return options;
}

}  // namespace

// A later repeat of an option overwrites the earlier value. After an error the result still holds
// what was applied before it, so error has to be looked at first.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string inlineValue;
        bool hasInline = false;
        // Only the first equals sign splits: "--data-dir=a=b" gives the value "a=b".
        if (auto eq = name.find('='); eq != std::string::npos && name.starts_with("--")) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInline = true;
        }
        auto it = Options().find(name);
        if (it == Options().end()) {
            result.error = "unknown option '" + args[i] + "'";
            return result;
        }
        const Option& option = it->second;
        if (!option.takesValue) {
            // Tested through hasInline, not the value's length, so "--headless=" is refused too.
            if (hasInline) {
                result.error = name + " takes no value";
                return result;
            }
            option.apply(result.options, nullptr);
            continue;
        }
        if (!hasInline) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value";
                return result;
            }
            // Advancing i consumes the value, so the loop does not read it as an option. It is
            // taken as it stands, even when it begins with dashes.
            inlineValue = args[++i];
        }
        if (!option.apply(result.options, &inlineValue)) {
            result.error = "bad value '" + inlineValue + "' for " + name;
            return result;
        }
    }
    return result;
}

std::string HelpText(const std::string& program, const std::string& controls) {
    std::string text = "Usage: " + program + " [options]\n\nGizmodrome, a marble machine puzzle game.\n\nOptions:\n";
    for (const auto& [name, option] : Options()) {
        std::string help = option.help;
        std::string arg;
        if (option.takesValue) {
            // "N  stop after N frames" becomes the argument " N" and the help "stop after N
            // frames".
            auto space = help.find("  ");
            arg = " " + help.substr(0, space);
            help = help.substr(space + 2);
        }
        std::string left = "  " + name + arg;
        // Help starts at column 26, or two blanks after a longer left part: 22 characters are
        // padded to 26, 25 characters to 27.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        text += left + help + "\n";
    }
    if (!controls.empty()) text += "\n" + controls;
    text += "\nExample: " + program + " --headless --scene Demo.Physics --frames 600 --seed 7\n";
    return text;
}

}  // namespace app
