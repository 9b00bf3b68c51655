/*
 * Turns the JSON text of a puzzle level into a checked LevelFile, or into one line of text saying
 * which field is wrong. LoadLevelFile fetches the text under a size cap and hands it to
 * ParseLevelFile, which parses it and lets ReadLevel walk the document. The small readers copy one
 * field each and throw Failure at the first fault; ParseLevelFile catches it, so callers get an
 * empty optional and a message. An absent optional field keeps the default of the struct it
 * belongs to. Order matters inside ReadLevel: the solution is checked against attachment points
 * and inventory counts that must have been read before it.
 */
#include "level/file/level_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "app/constants.h"
#include "app/scene_catalogue.h"
#include "engine/platform/bounded_file.h"

namespace level {

namespace {

using nlohmann::json;

// A parse failure with the path of the field at fault.
struct Failure {
    std::string message;
};

// Being noreturn, this lets callers use an iterator or optional right after the check that guards
// it. The message joins path and reason, as in "level.parts[3].x: missing".
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw Failure{where + ": " + what};
}

// A bound as a reader would write it: "0.05", "300", "-50".
std::string Text(double value) {
    // %g drops trailing zeros and keeps small limits readable: 300.0 gives "300" and 1e-4 gives
    // "0.0001".
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Both ends are allowed values: Number refuses only what lies below low or above high.
struct Range {
    double low, high;
};

using L = LevelLimits;
constexpr Range COORDINATE{-L::COORDINATE, L::COORDINATE};
constexpr Range DEGREES{-L::DEGREES, L::DEGREES};

// These names must match the ones BuildPart compares in the scene builder. BuildPart builds
// nothing for a name it doesn't know, so a type added only here would load and then be absent from
// the machine.
const std::set<std::string>& PartTypes() {
    static const std::set<std::string> types = {
        "Plank", "Peg",  "Cup",   "Ball", "Button",          "Platform",        "Trap",
        "Step",  "Plus", "Jewel", "Coin", "Switch.TwoSided", "Switch.OneSided", "Redirector", "SpawnBall"};
    return types;
}

// The kinds a solution may place. They are the same three keys as the `have` map in ReadLevel, so
// a new kind has to be added in both places.
bool IsPieceKind(const std::string& kind) {
    return kind == app::Constants::INVENTORY_SWITCH_TWO_SIDED ||
           kind == app::Constants::INVENTORY_SWITCH_ONE_SIDED ||
           kind == app::Constants::INVENTORY_REDIRECTOR;
}

// Refusing unknown names catches misspelt optional fields, which would otherwise leave the default
// in place without a word. The keys of nested objects are checked by separate calls with their own
// sets.
void CheckKeys(const json& object, const std::string& where, const std::set<std::string>& known) {
    if (!object.is_object()) Fail(where, "must be an object");
    for (const auto& [key, value] : object.items()) {
        if (!known.count(key)) Fail(where + "." + key, "unknown field");
    }
}

// Leaves `out` untouched when the key is absent, which is how struct defaults survive. A key that
// is present with null is not absent: it fails as a wrong type.
template <class T>
void Read(const json& object, const char* key, const std::string& where, T& out,
          bool required = false) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(where + "." + key, "missing");
        return;
    }
    // The library's own exception doesn't carry the path of the field, so it is swapped for a
    // Failure that does.
    try {
        out = it->get<T>();
    } catch (const json::exception&) {
        Fail(where + "." + key, "has the wrong type");
    }
}

// A number of the file, checked before it becomes a float: finite and inside [low, high].
double Number(const json& value, const std::string& where, double low, double high) {
    if (!value.is_number()) Fail(where, "has the wrong type");
    const double number = value.get<double>();
    // The finite test is needed beside the bounds because NaN compares false with both of them and
    // would slip through.
    if (!std::isfinite(number) || number < low || number > high) {
        Fail(where, "must be a number from " + Text(low) + " to " + Text(high));
    }
    return number;
}

// The range is checked on the double, and only an accepted value is narrowed to float. As in Read,
// an absent optional field leaves `out` as it was.
void ReadReal(const json& object, const char* key, const std::string& where, float& out,
              Range range, bool required = false) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(where + "." + key, "missing");
        return;
    }
    out = static_cast<float>(Number(*it, where + "." + key, range.low, range.high));
}

// Counts and numbers of the file: whole numbers only ("levelNum": 1.5 is not level 1).
void ReadWhole(const json& object, const char* key, const std::string& where, int& out, int low,
               int high, bool required = false) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(where + "." + key, "missing");
        return;
    }
    const double number = Number(*it, where + "." + key, low, high);
    // The bounds were checked first, so the cast below can't overflow an int. 3.0 is accepted as
    // 3; 1.5 differs from its floor, 1, and fails.
    if (number != std::floor(number)) Fail(where + "." + key, "must be a whole number");
    out = static_cast<int>(number);
}

// The shape is tested before either element is used as a coordinate, and the size test comes
// before the indexing because reading past the end of a const array is undefined. Each coordinate
// is then range-checked under its own path, such as "level.attachments[2][1]".
engine::Vec2 ReadPoint(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(where, "must be [x, y]");
    }
    return {static_cast<float>(Number(value[0], where + "[0]", -LevelLimits::COORDINATE, LevelLimits::COORDINATE)),
            static_cast<float>(Number(value[1], where + "[1]", -LevelLimits::COORDINATE, LevelLimits::COORDINATE))};
}

// A list of the file, no longer than `most`.
const json& ReadList(const json& object, const char* key, const std::string& where,
                     std::size_t most) {
    auto it = object.find(key);
    // An absent list fails here just like a value of another type, so a list that may be left out
    // needs a contains() test before the call.
    if (it == object.end() || !it->is_array()) Fail(where + "." + key, "must be a list");
    if (it->size() > most) {
        Fail(where + "." + key, "has " + std::to_string(it->size()) + " entries; at most " +
                                    std::to_string(most) + " are allowed");
    }
    // The reference points into the parsed document, so it is good only while that document lives;
    // ReadLevel copies what it needs out of it.
    return *it;
}

// Called for every part, whatever its type, so a bad color is refused even on a part that has no
// use for one.
std::string ReadColor(const json& object, const std::string& where) {
    std::string color = "Yellow";
    Read(object, "color", where, color);
    if (color != "Yellow" && color != "Red")
        Fail(where + ".color", "must be \"Yellow\" or \"Red\"");
    return color;
}

// One key set serves all part types, and the optional fields are read and range-checked for each
// part whether its type uses them or not. A "Peg" with a "height" of 80 is therefore refused,
// while one with a "height" of 1 loads and the value has no effect.
PartSpec ReadPart(const json& p, const std::string& where) {
    static const std::set<std::string> keys = {"type",
                                               "x",
                                               "y",
                                               "from",
                                               "to",
                                               "rotation",
                                               "color",
                                               "pointedLeft",
                                               "opensLeft",
                                               "moveRight",
                                               "totalMovementX",
                                               "frameMovementX",
                                               "startUpwards",
                                               "height",
                                               "secondsPerCycle",
                                               "spinClockwise",
                                               "secondsPerRotation",
                                               "count",
                                               "secondsPerBall",
                                               "alternate",
                                               "note"};
    // "note" is in the set so that a part may carry a remark; it is accepted but not stored.
    CheckKeys(p, where, keys);
    PartSpec part;
    Read(p, "type", where, part.type, true);
    if (!PartTypes().count(part.type))
        Fail(where + ".type", "unknown part type \"" + part.type + "\"");
    if (part.type == "Plank") {
        // Indexing a const object with a missing key is undefined in this JSON library, so both
        // keys are confirmed before p["from"] and p["to"] are used.
        if (!p.contains("from") || !p.contains("to"))
            Fail(where, "a plank needs \"from\" and \"to\"");
        part.from = ReadPoint(p["from"], where + ".from");
        part.to = ReadPoint(p["to"], where + ".to");
        // Very short planks are refused: from [0, 0] to [0.03, 0] is 0.03 long and fails.
        if (engine::Vec2::Distance(part.from, part.to) < 0.05f)
            Fail(where, "a plank must be at least 0.05 long");
    } else {
        // Every type except the plank is placed by a single point, so x and y are required here,
        // while a plank leaves `position` at its default.
        ReadReal(p, "x", where, part.position.x, COORDINATE, true);
        ReadReal(p, "y", where, part.position.y, COORDINATE, true);
    }
    ReadReal(p, "rotation", where, part.rotation, DEGREES);
    part.color = ReadColor(p, where);
    Read(p, "pointedLeft", where, part.pointedLeft);
    Read(p, "opensLeft", where, part.opensLeft);
    Read(p, "moveRight", where, part.moveRight);
    ReadReal(p, "totalMovementX", where, part.totalMovementX, {0.0, L::COORDINATE});
    ReadReal(p, "frameMovementX", where, part.frameMovementX, {L::MIN_FRAME_MOVEMENT, 1.0});
    Read(p, "startUpwards", where, part.startUpwards);
    ReadReal(p, "height", where, part.height, {0.0, L::COORDINATE});
    ReadReal(p, "secondsPerCycle", where, part.secondsPerCycle, {L::MIN_PERIOD, L::MAX_PERIOD});
    Read(p, "spinClockwise", where, part.spinClockwise);
    ReadReal(p, "secondsPerRotation", where, part.secondsPerRotation,
             {L::MIN_PERIOD, L::MAX_PERIOD});
    Read(p, "count", where, part.count);
    ReadReal(p, "secondsPerBall", where, part.secondsPerBall, {0.1, 60.0});
    Read(p, "alternate", where, part.alternate);
    // The count is limited for SpawnBall alone, since the scene builder uses it for no other type.
    if (part.type == "SpawnBall" && (part.count < 1 || part.count > 20))
        Fail(where + ".count", "must be 1..20");
    return part;
}

// Reads simple fields first, then lists, then the rules that span several fields. It stops at the
// first fault, so a file with several mistakes reports them one at a time.
LevelFile ReadLevel(const json& j) {
    static const std::set<std::string> keys = {"scene",
                                               "levelNum",
                                               "title",
                                               "idea",
                                               "yellowBallTarget",
                                               "redBallTarget",
                                               "initialTwoSidedSwitchCount",
                                               "initialOneSidedSwitchCount",
                                               "initialRedirectorCount",
                                               "piecesToUseGoal",
                                               "maxRunSeconds",
                                               "minCameraSize",
                                               "nextLevel",
                                               "associatedMenu",
                                               "minimumArea",
                                               "makeCameraFollowOnRun",
                                               "showPointer",
                                               "resetObjectsOnStopRun",
                                               "createBottomNavBarSpace",
                                               "allowAndroidBackButton",
                                               "uiHeaderScreenPct",
                                               "parts",
                                               "attachments",
                                               "solution"};
    const std::string top = "level";
    CheckKeys(j, top, keys);
    LevelFile f;
    Read(j, "scene", top, f.scene, true);
    ReadWhole(j, "levelNum", top, f.levelNum, 1, app::SceneCatalogue::NUM_LEVELS, true);
    // A level file can only be the level of its number: never a menu or another game's scene.
    const auto sceneOfNumber = app::SceneCatalogue().GetLevelNameFromLevelNum(f.levelNum);
    // The empty case is tested first, so the optional is dereferenced only when the catalogue has
    // a name for the number.
    if (!sceneOfNumber || f.scene != *sceneOfNumber) {
        Fail("level.scene", "must be \"" + sceneOfNumber.value_or("") + "\", the scene of level " +
                                std::to_string(f.levelNum));
    }
    Read(j, "title", top, f.title);
    Read(j, "idea", top, f.idea);
    ReadWhole(j, "yellowBallTarget", top, f.yellowBallTarget, 0, L::MAX_MARBLES);
    ReadWhole(j, "redBallTarget", top, f.redBallTarget, 0, L::MAX_MARBLES);
    ReadWhole(j, "initialTwoSidedSwitchCount", top, f.initialTwoSidedSwitchCount, 0, L::MAX_PIECES);
    ReadWhole(j, "initialOneSidedSwitchCount", top, f.initialOneSidedSwitchCount, 0, L::MAX_PIECES);
    ReadWhole(j, "initialRedirectorCount", top, f.initialRedirectorCount, 0, L::MAX_PIECES);
    // This bound is only a coarse one, 3 * 100 = 300; the tighter limit, the inventory this level
    // really has, is applied at the end of the function.
    ReadWhole(j, "piecesToUseGoal", top, f.piecesToUseGoal, 0, 3 * L::MAX_PIECES, true);
    ReadReal(j, "maxRunSeconds", top, f.maxRunSeconds, {L::MIN_RUN_SECONDS, L::MAX_RUN_SECONDS}, true);
    ReadReal(j, "minCameraSize", top, f.minCameraSize, {L::MIN_SIZE, L::COORDINATE});
    Read(j, "nextLevel", top, f.nextLevel);
    Read(j, "associatedMenu", top, f.associatedMenu);
    // The area may be left out, which keeps the default centre and size, but once given it must
    // have all four values. Width and height may reach twice COORDINATE, 100 units, enough to span
    // the whole coordinate range from -50 to 50.
    if (j.contains("minimumArea")) {
        const json& a = j["minimumArea"];
        CheckKeys(a, "level.minimumArea", {"x", "y", "width", "height"});
        ReadReal(a, "x", "level.minimumArea", f.minimumAreaCenter.x, COORDINATE, true);
        ReadReal(a, "y", "level.minimumArea", f.minimumAreaCenter.y, COORDINATE, true);
        ReadReal(a, "width", "level.minimumArea", f.minimumAreaSize.x, {L::MIN_SIZE, 2 * L::COORDINATE}, true);
        ReadReal(a, "height", "level.minimumArea", f.minimumAreaSize.y, {L::MIN_SIZE, 2 * L::COORDINATE}, true);
    }
    Read(j, "makeCameraFollowOnRun", top, f.makeCameraFollowOnRun);
    Read(j, "showPointer", top, f.showPointer);
    Read(j, "resetObjectsOnStopRun", top, f.resetObjectsOnStopRun);
    Read(j, "createBottomNavBarSpace", top, f.createBottomNavBarSpace);
    Read(j, "allowAndroidBackButton", top, f.allowAndroidBackButton);
    ReadReal(j, "uiHeaderScreenPct", top, f.uiHeaderScreenPct, {0.0, 100.0});

    const json& parts = ReadList(j, "parts", top, L::MAX_PARTS);
    int marbles = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string where = "level.parts[" + std::to_string(i) + "]";
        f.parts.push_back(ReadPart(parts[i], where));
        // The && makes the counter move only for "Ball" parts. With a cap of 100, the 100th marble
        // passes and the 101st fails with its own index in the message.
        if (f.parts.back().type == "Ball" && ++marbles > L::MAX_MARBLES) {
            Fail(where, "one marble too many: at most " + std::to_string(L::MAX_MARBLES) +
                            " are allowed");
        }
    }
    // Without this list the level has no attachment points, and any solution entry is then refused
    // below for naming one that doesn't exist.
    if (j.contains("attachments")) {
        const json& attachments = ReadList(j, "attachments", top, L::MAX_ATTACHMENTS);
        for (std::size_t i = 0; i < attachments.size(); ++i) {
            f.attachments.push_back(
                ReadPoint(attachments[i], "level.attachments[" + std::to_string(i) + "]"));
        }
    }
    // The solution list must be present but may be empty. It shares the cap of the attachment list
    // because each point can be used only once.
    const json& solution = ReadList(j, "solution", top, L::MAX_ATTACHMENTS);
    std::set<int> used;
    std::map<std::string, int> needed;
    for (std::size_t i = 0; i < solution.size(); ++i) {
        const std::string where = "level.solution[" + std::to_string(i) + "]";
        const json& s = solution[i];
        CheckKeys(s, where, {"attachment", "piece", "cycles"});
        SolutionPiece piece;
        ReadWhole(s, "attachment", where, piece.attachment, 0, L::MAX_ATTACHMENTS, true);
        Read(s, "piece", where, piece.piece, true);
        ReadWhole(s, "cycles", where, piece.cycles, 0, L::MAX_CYCLES);
        // ReadWhole only held the index to the general cap; this compares it with the real list.
        // With 4 attachment points, 0 to 3 pass and 4 fails.
        if (piece.attachment < 0 || piece.attachment >= static_cast<int>(f.attachments.size())) {
            Fail(where + ".attachment", "names no attachment point");
        }
        // insert() reports false in `second` when the index is already in the set, so lookup and
        // recording are one step.
        if (!used.insert(piece.attachment).second) Fail(where + ".attachment", "is used twice");
        if (!IsPieceKind(piece.piece)) Fail(where + ".piece", "is not a piece kind");
        // The map starts a new kind at zero, so `needed` holds only kinds the solution really
        // uses.
        ++needed[piece.piece];
        f.solution.push_back(piece);
    }
    const std::map<std::string, int> have = {
        {app::Constants::INVENTORY_SWITCH_TWO_SIDED, f.initialTwoSidedSwitchCount},
        {app::Constants::INVENTORY_SWITCH_ONE_SIDED, f.initialOneSidedSwitchCount},
        {app::Constants::INVENTORY_REDIRECTOR, f.initialRedirectorCount}};
    for (const auto& [kind, count] : needed) {
        // at() can't throw here, because IsPieceKind has let through only the three kinds in
        // `have`. Two pieces of a kind with an initial count of 1 give 2 > 1 and fail.
        if (count > have.at(kind))
            Fail("level.solution", "needs more " + kind + " than the inventory holds");
    }
    // With counts of 2, 1 and 0 the inventory holds 3 pieces, so a goal of 0 to 3 is valid and 4
    // is refused.
    if (f.piecesToUseGoal < 0 || f.piecesToUseGoal > f.InventoryCount()) {
        Fail("level.piecesToUseGoal", "must be 0..the inventory's size");
    }
    return f;
}

}  // namespace

int LevelFile::JewelCount() const {
    return static_cast<int>(std::count_if(parts.begin(), parts.end(),
                                          [](const PartSpec& p) { return p.type == "Jewel"; }));
}

// Failure is caught here and goes no further. `error` may be null and is written only on failure,
// so on success it keeps whatever the caller had in it.
std::optional<LevelFile> ParseLevelFile(std::string_view text, std::string* error) {
    try {
        json j = json::parse(text);
        return ReadLevel(j);
    } catch (const Failure& f) {
        if (error) *error = f.message;
    } catch (const json::exception& e) {
        if (error) *error = std::string("not valid JSON: ") + e.what();
    }
    return std::nullopt;
}

// Reading and parsing fail with different messages, but both give an empty optional.
std::optional<LevelFile> LoadLevelFile(const std::filesystem::path& file, std::string* error) {
    engine::platform::ReadFailure failure;
    auto text = engine::platform::ReadBoundedText(file, engine::platform::FileCaps::LEVEL, &failure);
    if (!text) {
        if (error) *error = "cannot read " + failure.message;
        return std::nullopt;
    }
    std::string reason;
    auto level = ParseLevelFile(*text, &reason);
    // The file name goes in front, as in "Level.003.json: level.title: has the wrong type".
    // RegisterLevelScenes cuts the text at the first ": " to show only the reason on screen, so
    // keep that separator if the format changes.
    if (!level && error) *error = file.filename().string() + ": " + reason;
    return level;
}

std::vector<std::filesystem::path> ListLevelFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code passed in, a folder that can't be opened gives an empty list instead of
    // an exception. Subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting makes the result the same on every machine.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace level
