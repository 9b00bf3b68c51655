#include "level/file/level_file.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/constants.h"

namespace level {

namespace {

using nlohmann::json;

// A parse failure with the path of the field at fault.
struct Failure {
    std::string message;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw Failure{where + ": " + what};
}

const std::set<std::string>& PartTypes() {
    static const std::set<std::string> types = {
        "Plank", "Peg",  "Cup",   "Ball", "Button",          "Platform",        "Trap",
        "Step",  "Plus", "Jewel", "Coin", "Switch.TwoSided", "Switch.OneSided", "Redirector", "SpawnBall"};
    return types;
}

bool IsPieceKind(const std::string& kind) {
    return kind == app::Constants::INVENTORY_SWITCH_TWO_SIDED ||
           kind == app::Constants::INVENTORY_SWITCH_ONE_SIDED ||
           kind == app::Constants::INVENTORY_REDIRECTOR;
}

void CheckKeys(const json& object, const std::string& where, const std::set<std::string>& known) {
    if (!object.is_object()) Fail(where, "must be an object");
    for (const auto& [key, value] : object.items()) {
        if (!known.count(key)) Fail(where + "." + key, "unknown field");
    }
}

template <class T>
void Read(const json& object, const char* key, const std::string& where, T& out,
          bool required = false) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required) Fail(where + "." + key, "missing");
        return;
    }
    try {
        out = it->get<T>();
    } catch (const json::exception&) {
        Fail(where + "." + key, "has the wrong type");
    }
}

engine::Vec2 ReadPoint(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        Fail(where, "must be [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

std::string ReadColor(const json& object, const std::string& where) {
    std::string color = "Yellow";
    Read(object, "color", where, color);
    if (color != "Yellow" && color != "Red")
        Fail(where + ".color", "must be \"Yellow\" or \"Red\"");
    return color;
}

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
    CheckKeys(p, where, keys);
    PartSpec part;
    Read(p, "type", where, part.type, true);
    if (!PartTypes().count(part.type))
        Fail(where + ".type", "unknown part type \"" + part.type + "\"");
    if (part.type == "Plank") {
        if (!p.contains("from") || !p.contains("to"))
            Fail(where, "a plank needs \"from\" and \"to\"");
        part.from = ReadPoint(p["from"], where + ".from");
        part.to = ReadPoint(p["to"], where + ".to");
        if (engine::Vec2::Distance(part.from, part.to) < 0.05f)
            Fail(where, "a plank must be at least 0.05 long");
    } else {
        Read(p, "x", where, part.position.x, true);
        Read(p, "y", where, part.position.y, true);
    }
    Read(p, "rotation", where, part.rotation);
    part.color = ReadColor(p, where);
    Read(p, "pointedLeft", where, part.pointedLeft);
    Read(p, "opensLeft", where, part.opensLeft);
    Read(p, "moveRight", where, part.moveRight);
    Read(p, "totalMovementX", where, part.totalMovementX);
    Read(p, "frameMovementX", where, part.frameMovementX);
    Read(p, "startUpwards", where, part.startUpwards);
    Read(p, "height", where, part.height);
    Read(p, "secondsPerCycle", where, part.secondsPerCycle);
    Read(p, "spinClockwise", where, part.spinClockwise);
    Read(p, "secondsPerRotation", where, part.secondsPerRotation);
    Read(p, "count", where, part.count);
    Read(p, "secondsPerBall", where, part.secondsPerBall);
    Read(p, "alternate", where, part.alternate);
    if (part.type == "SpawnBall" && (part.count < 1 || part.count > 20))
        Fail(where + ".count", "must be 1..20");
    if (part.secondsPerBall < 0.1f) Fail(where + ".secondsPerBall", "must be at least 0.1");
    if (part.secondsPerCycle <= 0.0f) Fail(where + ".secondsPerCycle", "must be above 0");
    if (part.secondsPerRotation <= 0.0f) Fail(where + ".secondsPerRotation", "must be above 0");
    if (part.frameMovementX <= 0.0f) Fail(where + ".frameMovementX", "must be above 0");
    return part;
}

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
    Read(j, "levelNum", top, f.levelNum, true);
    if (f.levelNum < 1 || f.levelNum > 90) Fail("level.levelNum", "must be 1..90");
    Read(j, "title", top, f.title);
    Read(j, "idea", top, f.idea);
    Read(j, "yellowBallTarget", top, f.yellowBallTarget);
    Read(j, "redBallTarget", top, f.redBallTarget);
    Read(j, "initialTwoSidedSwitchCount", top, f.initialTwoSidedSwitchCount);
    Read(j, "initialOneSidedSwitchCount", top, f.initialOneSidedSwitchCount);
    Read(j, "initialRedirectorCount", top, f.initialRedirectorCount);
    Read(j, "piecesToUseGoal", top, f.piecesToUseGoal, true);
    Read(j, "maxRunSeconds", top, f.maxRunSeconds, true);
    if (f.maxRunSeconds <= 0.0f) Fail("level.maxRunSeconds", "must be above 0");
    Read(j, "minCameraSize", top, f.minCameraSize);
    Read(j, "nextLevel", top, f.nextLevel);
    Read(j, "associatedMenu", top, f.associatedMenu);
    if (j.contains("minimumArea")) {
        const json& a = j["minimumArea"];
        CheckKeys(a, "level.minimumArea", {"x", "y", "width", "height"});
        Read(a, "x", "level.minimumArea", f.minimumAreaCenter.x, true);
        Read(a, "y", "level.minimumArea", f.minimumAreaCenter.y, true);
        Read(a, "width", "level.minimumArea", f.minimumAreaSize.x, true);
        Read(a, "height", "level.minimumArea", f.minimumAreaSize.y, true);
        if (f.minimumAreaSize.x <= 0.0f || f.minimumAreaSize.y <= 0.0f)
            Fail("level.minimumArea", "needs a size");
    }
    Read(j, "makeCameraFollowOnRun", top, f.makeCameraFollowOnRun);
    Read(j, "showPointer", top, f.showPointer);
    Read(j, "resetObjectsOnStopRun", top, f.resetObjectsOnStopRun);
    Read(j, "createBottomNavBarSpace", top, f.createBottomNavBarSpace);
    Read(j, "allowAndroidBackButton", top, f.allowAndroidBackButton);
    Read(j, "uiHeaderScreenPct", top, f.uiHeaderScreenPct);

    if (!j.contains("parts") || !j["parts"].is_array()) Fail("level.parts", "must be a list");
    for (std::size_t i = 0; i < j["parts"].size(); ++i) {
        f.parts.push_back(ReadPart(j["parts"][i], "level.parts[" + std::to_string(i) + "]"));
    }
    if (j.contains("attachments")) {
        if (!j["attachments"].is_array()) Fail("level.attachments", "must be a list");
        for (std::size_t i = 0; i < j["attachments"].size(); ++i) {
            f.attachments.push_back(
                ReadPoint(j["attachments"][i], "level.attachments[" + std::to_string(i) + "]"));
        }
    }
    if (!j.contains("solution") || !j["solution"].is_array())
        Fail("level.solution", "must be a list");
    std::set<int> used;
    std::map<std::string, int> needed;
    for (std::size_t i = 0; i < j["solution"].size(); ++i) {
        const std::string where = "level.solution[" + std::to_string(i) + "]";
        const json& s = j["solution"][i];
        CheckKeys(s, where, {"attachment", "piece", "cycles"});
        SolutionPiece piece;
        Read(s, "attachment", where, piece.attachment, true);
        Read(s, "piece", where, piece.piece, true);
        Read(s, "cycles", where, piece.cycles);
        if (piece.attachment < 0 || piece.attachment >= static_cast<int>(f.attachments.size())) {
            Fail(where + ".attachment", "names no attachment point");
        }
        if (!used.insert(piece.attachment).second) Fail(where + ".attachment", "is used twice");
        if (!IsPieceKind(piece.piece)) Fail(where + ".piece", "is not a piece kind");
        if (piece.cycles < 0) Fail(where + ".cycles", "must be 0 or more");
        ++needed[piece.piece];
        f.solution.push_back(piece);
    }
    const std::map<std::string, int> have = {
        {app::Constants::INVENTORY_SWITCH_TWO_SIDED, f.initialTwoSidedSwitchCount},
        {app::Constants::INVENTORY_SWITCH_ONE_SIDED, f.initialOneSidedSwitchCount},
        {app::Constants::INVENTORY_REDIRECTOR, f.initialRedirectorCount}};
    for (const auto& [kind, count] : needed) {
        if (count > have.at(kind))
            Fail("level.solution", "needs more " + kind + " than the inventory holds");
    }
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

std::optional<LevelFile> LoadLevelFile(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + file.string();
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string reason;
    auto level = ParseLevelFile(text.str(), &reason);
    if (!level && error) *error = file.filename().string() + ": " + reason;
    return level;
}

std::vector<std::filesystem::path> ListLevelFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace level
