/*
 * Walks the possible placements depth first, handing each finished one to a visitor and undoing
 * its own changes on the way back. Counting is the same walk with a visitor that only adds, so its
 * total matches an unstopped enumeration.
 */
#include "tools/level_check/placements.h"

#include <map>
#include <string>

#include "app/constants.h"

namespace tools {

using level::SolutionPiece;

int CyclesOf(const std::string& kind) {
    return kind == app::Constants::INVENTORY_REDIRECTOR ? 1 : 2;
}

void ForEachPlacement(const level::LevelFile& file, int count,
                      const std::function<bool(const std::vector<SolutionPiece>&)>& visit) {
    std::map<std::string, int> stock = {
        {app::Constants::INVENTORY_SWITCH_TWO_SIDED, file.initialTwoSidedSwitchCount},
        {app::Constants::INVENTORY_SWITCH_ONE_SIDED, file.initialOneSidedSwitchCount},
        {app::Constants::INVENTORY_REDIRECTOR, file.initialRedirectorCount}};
    int points = static_cast<int>(file.attachments.size());
    std::vector<SolutionPiece> placement;
    bool stop = false;
    std::function<void(int)> place = [&](int firstPoint) {
        if (stop) return;
        // A count of 0 arrives here at once and visits the empty placement a single time.
        if (static_cast<int>(placement.size()) == count) {
            stop = !visit(placement);
            return;
        }
        // Points only ascend within a placement, so none repeats in another order: 2 pieces on 3
        // points use 0-1, 0-2 and 1-2.
        for (int point = firstPoint; point < points && !stop; ++point) {
            for (auto& [kind, left] : stock) {
                if (left <= 0) continue;
                // Deeper calls share this stock, so the piece stays taken while they fill later
                // points.
                --left;
                for (int cycles = 0; cycles < CyclesOf(kind) && !stop; ++cycles) {
                    placement.push_back({point, kind, cycles});
                    place(point + 1);
                    placement.pop_back();
                }
                ++left;
            }
        }
    };
    place(0);
}

long CountPlacements(const level::LevelFile& file, int count) {
    long n = 0;
    ForEachPlacement(file, count, [&n](const std::vector<SolutionPiece>&) {
        ++n;
        return true;
    });
    return n;
}

}  // namespace tools
