#include "daily/generator/peg_solver.h"

#include <bit>
#include <functional>
#include <limits>
#include <unordered_map>

namespace daily {

namespace {

// The jumps starting on each cell, so a position only looks at the jumps of its marbles.
struct JumpsByCell {
    std::array<std::array<PegJump, 8>, PegJumps::CELLS> jumps{};
    std::array<int, PegJumps::CELLS> count{};

    JumpsByCell() {
        for (const PegJump& jump : PegJumps::All()) {
            const auto cell = static_cast<std::size_t>(std::countr_zero(jump.from));
            jumps[cell][static_cast<std::size_t>(count[cell]++)] = jump;
        }
    }
};

const JumpsByCell& ByCell() {
    static const JumpsByCell byCell;
    return byCell;
}

// Calls `visit` for the jumps that apply to `mask` until it answers true; answers whether
// one did.
template <typename Visit>
bool AnyJump(std::uint32_t mask, Visit&& visit) {
    const JumpsByCell& byCell = ByCell();
    for (std::uint32_t rest = mask; rest != 0; rest &= rest - 1) {
        const auto cell = static_cast<std::size_t>(std::countr_zero(rest));
        for (int i = 0; i < byCell.count[cell]; ++i) {
            const PegJump& jump = byCell.jumps[cell][static_cast<std::size_t>(i)];
            if (PegJumps::Applies(jump, mask) && visit(jump)) return true;
        }
    }
    return false;
}

// Calls `visit` for every jump that applies to `mask`.
template <typename Visit>
void ForEachJump(std::uint32_t mask, Visit&& visit) {
    AnyJump(mask, [&](const PegJump& jump) {
        visit(jump);
        return false;
    });
}

}  // namespace

const PegSolver& PegSolver::Instance() {
    static const PegSolver solver;
    return solver;
}

PegSolver::PegSolver() : solvable((std::size_t{1} << PegJumps::CELLS) / 64, 0) {
    auto set = [this](std::uint32_t mask) { solvable[mask >> 6] |= std::uint64_t{1} << (mask & 63); };
    for (int cell = 0; cell < PegJumps::CELLS; ++cell) set(1u << cell);
    // By marble count: every jump leads to a position with one marble fewer, already known.
    for (int marbles = 2; marbles <= PegJumps::CELLS; ++marbles) {
        std::uint32_t mask = (1u << marbles) - 1;
        while (mask <= FULL_BOARD) {
            if (AnyJump(mask, [&](const PegJump& j) { return IsSolvable(PegJumps::Apply(j, mask)); })) {
                set(mask);
            }
            // The next larger number with the same count of set bits.
            const std::uint32_t low = mask & (~mask + 1);
            const std::uint32_t ripple = mask + low;
            mask = ripple | (((mask ^ ripple) >> 2) / low);
        }
    }
}

bool PegSolver::IsSolvable(std::uint32_t mask) const {
    if (mask > FULL_BOARD) return false;
    return (solvable[mask >> 6] >> (mask & 63)) & 1;
}

std::optional<std::vector<PegJump>> PegSolver::SolutionLine(std::uint32_t mask) const {
    if (!IsSolvable(mask)) return std::nullopt;
    std::vector<PegJump> line;
    while (std::popcount(mask) > 1) {
        std::optional<PegJump> next;
        AnyJump(mask, [&](const PegJump& jump) {
            if (IsSolvable(PegJumps::Apply(jump, mask))) next = jump;
            return next.has_value();
        });
        line.push_back(*next);  // a solvable position always has a jump to a solvable one
        mask = PegJumps::Apply(*next, mask);
    }
    return line;
}

std::uint64_t PegSolver::CountSolvingLines(std::uint32_t mask) const {
    std::unordered_map<std::uint32_t, std::uint64_t> memo;
    std::function<std::uint64_t(std::uint32_t)> count = [&](std::uint32_t position) {
        if (!IsSolvable(position)) return std::uint64_t{0};
        if (std::popcount(position) == 1) return std::uint64_t{1};
        if (auto it = memo.find(position); it != memo.end()) return it->second;
        std::uint64_t lines = 0;
        ForEachJump(position, [&](const PegJump& jump) {
            const std::uint64_t more = count(PegJumps::Apply(jump, position));
            lines = more > std::numeric_limits<std::uint64_t>::max() - lines
                        ? std::numeric_limits<std::uint64_t>::max()
                        : lines + more;
        });
        memo.emplace(position, lines);
        return lines;
    };
    return count(mask);
}

double PegSolver::RandomPlaySuccessChance(std::uint32_t mask) const {
    std::unordered_map<std::uint32_t, double> memo;
    std::function<double(std::uint32_t)> chance = [&](std::uint32_t position) {
        if (std::popcount(position) == 1) return 1.0;
        if (!IsSolvable(position)) return 0.0;  // no line at all: random play cannot find one
        if (auto it = memo.find(position); it != memo.end()) return it->second;
        double sum = 0;
        int jumps = 0;
        ForEachJump(position, [&](const PegJump& jump) {
            sum += chance(PegJumps::Apply(jump, position));
            ++jumps;
        });
        const double result = sum / jumps;  // a solvable position with 2+ marbles has a jump
        memo.emplace(position, result);
        return result;
    };
    return chance(mask);
}

std::uint64_t PegSolver::SolvableCount() const {
    std::uint64_t total = 0;
    for (std::uint64_t word : solvable) total += static_cast<std::uint64_t>(std::popcount(word));
    return total;
}

}  // namespace daily
