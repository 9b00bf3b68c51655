/*
 * Solves 5 x 5 boards by depth-first search under a move limit that grows from zero. Boards are
 * settled before the search starts and again after each move, so the search only meets boards
 * without runs or gaps. Positions that failed are remembered with the number of moves that were
 * left, and the rounds of one deepening share that memory. The same rules for runs and falling
 * serve both the search and the public queries.
 */
#include "daily/generator/stacker_solver.h"

#include <algorithm>
#include <unordered_map>

namespace daily {

namespace {

constexpr int N = 5;

int Index(int row, int col) {
    return N * row + col;
}

// Marks every run of three or more equal kinds in rows and columns; answers whether any.
bool MarkRuns(const StackerSolver::Board& board, std::array<bool, 25>& marked) {
    bool any = false;
    for (int line = 0; line < N; ++line) {
        for (int horizontal = 0; horizontal < 2; ++horizontal) {
            auto at = [&](int i) { return horizontal ? Index(line, i) : Index(i, line); };
            int start = 0;
            for (int i = 1; i <= N; ++i) {
                // The extra step i == N closes a stretch that reaches the edge; testing i < N
                // first keeps that step from reading past the line.
                const bool same = i < N && board[static_cast<std::size_t>(at(i))] ==
                                               board[static_cast<std::size_t>(at(start))];
                if (same) continue;
                // Empty cells form equal stretches too, but they are not a run.
                if (i - start >= 3 && board[static_cast<std::size_t>(at(start))] != -1) {
                    // Cells are only marked here, so a row run and a column run that cross are
                    // both found before either is cleared.
                    for (int j = start; j < i; ++j) marked[static_cast<std::size_t>(at(j))] = true;
                    any = true;
                }
                start = i;
            }
        }
    }
    return any;
}

// Each column compacted downwards; answers whether anything moved.
bool Fall(StackerSolver::Board& board) {
    bool moved = false;
    for (int col = 0; col < N; ++col) {
        int to = 0;
        for (int row = 0; row < N; ++row) {
            const auto from = static_cast<std::size_t>(Index(row, col));
            if (board[from] == -1) continue;
            // `to` is the lowest free row of the column. With kinds 2, empty, 1 from the bottom,
            // the 1 in row 2 moves to row 1 and the order is kept.
            if (row != to) {
                board[static_cast<std::size_t>(Index(to, col))] = board[from];
                board[from] = -1;
                moved = true;
            }
            ++to;
        }
    }
    return moved;
}

struct Key {
    std::uint64_t low = 0, high = 0;
    bool operator==(const Key&) const = default;
};

// Different boards may share a hash; the key comparison on both words still tells them apart.
struct KeyHash {
    std::size_t operator()(const Key& key) const {
        return std::hash<std::uint64_t>()(key.low * 0x9E3779B97F4A7C15ULL ^ key.high);
    }
};

// 25 cells of three bits need 75 bits, so the first 21 cells take 63 bits of `low` and the other
// four go into `high`.
Key KeyOf(const StackerSolver::Board& board) {
    Key key;
    for (std::size_t i = 0; i < board.size(); ++i) {
        const auto value = static_cast<std::uint64_t>(board[i] + 1);  // 0..4, three bits
        if (i < 21) {
            key.low |= value << (3 * i);
        } else {
            key.high |= value << (3 * (i - 21));
        }
    }
    return key;
}

// No kind may be left once or twice: with nothing refilled it could never be cleared.
bool Dead(const StackerSolver::Board& board) {
    std::array<int, 4> counts{};
    for (std::int8_t kind : board) {
        if (kind >= 0) ++counts[static_cast<std::size_t>(kind)];
    }
    // A count of 0 is already cleared and 3 or more may still go, so false does not promise a
    // solution.
    return std::any_of(counts.begin(), counts.end(), [](int c) { return c == 1 || c == 2; });
}

class Search {
public:
    // A solution of at most `left` moves from `board`, appended to `line`.
    bool Solve(const StackerSolver::Board& board, int left, std::vector<StackerSolver::Move>* line) {
        // Tested before the move limit, so a board emptied by the very last move counts as solved.
        if (StackerSolver::IsEmpty(board)) return true;
        if (left == 0 || Dead(board)) return false;
        const Key key = KeyOf(board);
        // A failure with 3 moves left also rules out 2, but with 4 left the board must be searched
        // again.
        if (auto it = failed.find(key); it != failed.end() && it->second >= left) return false;
        for (const auto& move : StackerSolver::Moves(board)) {
            if (Solve(StackerSolver::Apply(board, move), left - 1, line)) {
                // Moves are added while the recursion returns, last move first, so inserting at
                // the front gives playing order.
                if (line) line->insert(line->begin(), move);
                return true;
            }
        }
        failed[key] = left;
        return false;
    }

private:
    // For each board, the largest number of moves left with which it is known to fail.
    std::unordered_map<Key, int, KeyHash> failed;
};

}  // namespace

StackerSolver::Board StackerSolver::Settle(Board board) {
    // A pass marks runs on the board as it stands (a moved item may still float), clears them,
    // then lets everything fall; passes repeat until one changes nothing.
    while (true) {
        std::array<bool, 25> marked{};
        const bool runs = MarkRuns(board, marked);
        for (std::size_t i = 0; i < board.size(); ++i) {
            if (marked[i]) board[i] = EMPTY;
        }
        const bool fell = Fall(board);
        // The loop ends because every repeated pass has either removed items or moved some lower.
        if (!runs && !fell) return board;
    }
}

std::vector<StackerSolver::Move> StackerSolver::Moves(const Board& board) {
    std::vector<Move> moves;
    for (int row = 0; row < N; ++row) {
        for (int col = 0; col < N; ++col) {
            const std::int8_t here = board[static_cast<std::size_t>(Index(row, col))];
            if (col + 1 < N) {
                const std::int8_t right = board[static_cast<std::size_t>(Index(row, col + 1))];
                // Swapping equal neighbours, two empty cells included, would change nothing.
                if (here != right) {
                    moves.push_back(here != EMPTY ? Move{row, col, row, col + 1}
                                                  : Move{row, col + 1, row, col});
                }
            }
            if (row + 1 < N) {
                const std::int8_t above = board[static_cast<std::size_t>(Index(row + 1, col))];
                // Vertical swaps need two items: on a settled board an item raised into an empty
                // cell would fall straight back.
                if (here != EMPTY && above != EMPTY && here != above) {
                    moves.push_back({row, col, row + 1, col});
                }
            }
        }
    }
    return moves;
}

StackerSolver::Board StackerSolver::Apply(Board board, const Move& move) {
    std::swap(board[static_cast<std::size_t>(Index(move.fromRow, move.fromCol))],
              board[static_cast<std::size_t>(Index(move.toRow, move.toCol))]);
    return Settle(board);
}

bool StackerSolver::IsEmpty(const Board& board) {
    return std::all_of(board.begin(), board.end(), [](std::int8_t kind) { return kind == EMPTY; });
}

bool StackerSolver::HasRun(const Board& board) {
    std::array<bool, 25> marked{};
    return MarkRuns(board, marked);
}

bool StackerSolver::HasGaps(const Board& board) {
    Board fallen = board;
    return Fall(fallen);
}

std::optional<int> StackerSolver::FewestMoves(const Board& board, int maxMoves) {
    const Board start = Settle(board);
    Search search;
    // Limits are tried in rising order, so the first success is the minimum; limit 0 succeeds only
    // if settling already emptied the board.
    for (int moves = 0; moves <= maxMoves; ++moves) {
        if (search.Solve(start, moves, nullptr)) return moves;
    }
    return std::nullopt;
}

std::optional<std::vector<StackerSolver::Move>> StackerSolver::Solution(const Board& board,
                                                                         int maxMoves) {
    const auto fewest = FewestMoves(board, maxMoves);
    if (!fewest) return std::nullopt;
    std::vector<Move> line;
    Search search;
    // The answer needs no check, since this same limit has just been shown to work.
    search.Solve(Settle(board), *fewest, &line);
    return line;
}

int StackerSolver::SolvingFirstMoves(const Board& board, int maxMoves) {
    const Board start = Settle(board);
    if (maxMoves <= 0) return 0;
    Search search;
    int solving = 0;
    for (const auto& move : Moves(start)) {
        // The first move uses one of the moves, which leaves maxMoves - 1 for the rest.
        if (search.Solve(Apply(start, move), maxMoves - 1, nullptr)) ++solving;
    }
    return solving;
}

}  // namespace daily
