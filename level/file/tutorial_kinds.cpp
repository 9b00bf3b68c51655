/*
 * Turns level files into lists of tutorial kinds and reads one hint off the stored solution. The
 * list for a single file feeds FirstAppearances, which walks the levels by number and credits each
 * kind to the earliest one that has it. Nothing is kept between calls.
 */
#include "level/file/tutorial_kinds.h"

#include <algorithm>
#include <set>


namespace level {

std::vector<std::string> TutorialKindsOf(const LevelFile& file) {
    std::vector<std::string> kinds;
    // Keeps the order of first sight and drops repeats, so three parts of one type give a single
    // kind.
    auto add = [&kinds](const std::string& kind) {
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    };
    if (file.initialTwoSidedSwitchCount > 0) add("Switch.TwoSided");
    if (file.initialOneSidedSwitchCount > 0) add("Switch.OneSided");
    if (file.initialRedirectorCount > 0) add("Redirector");
    bool redCup = false, yellowCup = false;
    for (const PartSpec& part : file.parts) {
        if (part.type == "Switch.TwoSided") {
            add("Switch.TwoSided.Fixed");
        } else if (part.type == "Cup") {
            (part.color == "Red" ? redCup : yellowCup) = true;
            add(part.type);
        } else {
            add(part.type);
        }
    }
    if (redCup && yellowCup) add("TwoCups");
    return kinds;
}

std::map<int, std::vector<std::string>> FirstAppearances(const std::vector<LevelFile>& files) {
    std::vector<const LevelFile*> ordered;
    for (const LevelFile& f : files) ordered.push_back(&f);
    // Stable, so files that share a number keep their incoming order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const LevelFile* a, const LevelFile* b) { return a->levelNum < b->levelNum; });
    std::set<std::string> seen;
    std::map<int, std::vector<std::string>> result;
    for (const LevelFile* f : ordered) {
        for (const std::string& kind : TutorialKindsOf(*f)) {
            // The insert succeeds just once per kind, so a level with nothing new gets no entry in
            // the map.
            if (seen.insert(kind).second) result[f->levelNum].push_back(kind);
        }
    }
    return result;
}

bool SolutionPointsLeft(const LevelFile& file) {
    for (const SolutionPiece& piece : file.solution) {
        // The first matching piece decides: 3 cycles give true, 2 give false.
        if (piece.piece == "Switch.TwoSided") return piece.cycles % 2 == 1;
    }
    return false;
}

}  // namespace level
