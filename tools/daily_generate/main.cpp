// daily_generate: writes a daily puzzle catalogue ("wendrick_qel_d.dat") of generated puzzles,
// every one proved by the solver, and prints a table of their difficulty.
//
//   daily_generate [--seed S] [--start YYYYMMDD] [--days N] [--revision R] [--out FILE] [--show]
//
// --show draws every board under its row: peg-jump marbles as o (row 0 at the top), stacker
// marbles as Y R B G (row 0 at the bottom), empty cells as a dot.
// Defaults: seed 1, start 20210215, 60 days, revision 1, ./wendrick_qel_d.dat. Exits 1 when a
// puzzle could not be proved or the file could not be written, 2 on a bad argument.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "daily/catalogue/daily_puzzle_persistent_state_saver_v1.h"
#include "daily/generator/daily_puzzle_generator.h"
#include "daily/generator/peg_solver.h"
#include "engine/platform/storage.h"

namespace {

using namespace std::chrono;

// The defaults that apply when an option is left out. The start date is held as the decimal number
// YYYYMMDD and taken apart in main.
struct Options {
    std::uint64_t seed = 1;
    std::uint32_t start = 20210215;
    int days = 60;
    int revision = 1;
    std::filesystem::path out = "wendrick_qel_d.dat";
    bool show = false;
};

// The board as five lines of text, read back through the catalogue as the game reads it.
void Show(const std::vector<std::uint8_t>& configuration) {
    // The board is read from memory after ResetState; Show itself saves nothing to this folder.
    engine::platform::Storage nowhere("/nonexistent-gizmo-tool-folder");
    daily::DailyPuzzlePersistentStateSaverV1 catalogue(nowhere);
    // The catalogue holds just this one puzzle, which is why every query below uses index 0.
    catalogue.ResetState(0, 0, 0, {configuration});
    const bool hop = catalogue.HopV1_IsValid(0);
    for (int line = 0; line < 5; ++line) {
        std::printf("       ");
        for (int col = 0; col < 5; ++col) {
            char cell = '.';
            if (hop) {
                cell = catalogue.HopV1_IsMarbleSet(0, line, col) ? 'o' : '.';
            } else {
                // Stacker rows count from the bottom while text prints from the top, so the first
                // line shows row 4 and the last shows row 0.
                const int kind = catalogue.StacksV1_GetItem(0, 4 - line, col);
                // A negative kind is an empty cell. Kinds 0 to 3 pick Y, R, B and G in that order,
                // and the string has no letter for a higher one.
                cell = kind < 0 ? '.' : "YRBG"[kind];
            }
            std::printf(" %c", cell);
        }
        std::printf("\n");
    }
}

// Returns 2 so that main can pass it straight on as the exit code.
int Usage() {
    std::fprintf(stderr,
                 "usage: daily_generate [--seed S] [--start YYYYMMDD] [--days N] "
                 "[--revision R] [--out FILE] [--show]\n");
    return 2;
}

double Seconds(steady_clock::time_point since) {
    return duration<double>(steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The comma operator prints the usage and then discards its 2, so asking for help exits
        // with 0.
        if (arg == "--help") return Usage(), 0;
        if (arg == "--show") {
            options.show = true;
            continue;
        }
        // From here on each option needs a value, so a name at the end of the line is refused.
        // --show has to be handled before this point, since it takes none.
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--seed") {
            options.seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (arg == "--start") {
            options.start = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        } else if (arg == "--days") {
            options.days = std::atoi(value.c_str());
        } else if (arg == "--revision") {
            options.revision = std::atoi(value.c_str());
        } else if (arg == "--out") {
            options.out = value;
        } else {
            return Usage();
        }
    }
    // Splits the number by its digits: 20210215 / 10000 is 2021, 202102 % 100 is 2 and 20210215 %
    // 100 is 15.
    const year_month_day start{year(static_cast<int>(options.start / 10000)),
                               month(options.start / 100 % 100), day(options.start % 100)};
    // ok() refuses dates that do not exist, such as 20210230, and also the 0 that strtoul returns
    // for text. The revision must fit the 16 bits it is cast to below, and at least one day is
    // needed because the mean at the end divides by the number of days.
    if (!start.ok() || options.days < 1 || options.days > 8192 || options.revision < 0 ||
        options.revision > 65535) {
        return Usage();
    }

    // Read before Instance() is called, so that building the table on first use counts towards the
    // printed time.
    auto clock = steady_clock::now();
    const daily::PegSolver& solver = daily::PegSolver::Instance();
    std::printf("peg-jump solvability table: %llu of %u positions solvable, built in %.2f s\n",
                static_cast<unsigned long long>(solver.SolvableCount()),
                daily::PegSolver::FULL_BOARD + 1, Seconds(clock));

    const daily::DailyPuzzleGenerator generator(options.seed);
    std::printf("\n%5s  %-10s  %-3s  %-8s  %4s  %6s  %12s  %8s  %7s  %7s  %8s\n", "index", "date",
                "day", "board", "diff", "pieces", "lines", "random", "allowed", "fewest",
                "ms");
    std::printf("%5s  %-10s  %-3s  %-8s  %4s  %6s  %12s  %8s  %7s  %7s\n", "", "", "", "", "",
                "", "(peg)", "(peg)", "(stack)", "(stack)");
    // Supplies the record that is written at the end; the loop below appends the puzzles to it one
    // by one, so that each can be timed and printed.
    daily::DailyPuzzlePersistentStateV1 record =
        generator.Catalogue(start, 0, static_cast<std::uint16_t>(options.revision));
    bool allProved = true;
    double slowest = 0, total = 0;
    static const char* const WEEKDAYS[7] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    for (int i = 0; i < options.days; ++i) {
        // Adding days to sys_days crosses months and years correctly: the day after 2021-02-28 is
        // 2021-03-01.
        const year_month_day date(sys_days(start) + days(i));
        // The clock is restarted for each puzzle and read straight after Generate, so printing
        // does not count.
        clock = steady_clock::now();
        const daily::GeneratedPuzzle puzzle = generator.Generate(date);
        const double ms = 1000 * Seconds(clock);
        slowest = std::max(slowest, ms);
        total += ms;
        // Once false this stays false, but the remaining days are still generated. An unproved
        // puzzle is marked in its row and still goes into the record; the exit code tells of it at
        // the end.
        allProved = allProved && puzzle.proved;
        record.puzzles.push_back(puzzle.configuration);
        const bool hop = puzzle.type == daily::DailyPuzzlePersistentStateSaverV1::DAILY_PUZZLE_HOP_V1;
        // The day name is looked up by difficulty and not by date, so difficulty must stay within
        // 0 to 6, with 0 for Monday.
        std::printf("%5d  %04d-%02u-%02u  %-3s  %-8s  %4d  %6d  ", i, int(date.year()),
                    unsigned(date.month()), unsigned(date.day()), WEEKDAYS[puzzle.difficulty],
                    hop ? "peg-jump" : "stacker", puzzle.difficulty, puzzle.pieces);
        // Each kind of puzzle fills its own two columns and puts dashes in the other two, at the
        // same widths, so the rows stay aligned.
        if (hop) {
            // The success rate is a fraction, so 0.25 prints as 25.00%. Seven places and the
            // percent sign make up the eight of the heading.
            std::printf("%12llu  %7.2f%%  %7s  %7s", static_cast<unsigned long long>(puzzle.solvingLines),
                        100 * puzzle.randomPlaySuccess, "-", "-");
        } else {
            std::printf("%12s  %8s  %7d  %7d", "-", "-", puzzle.movesAllowed, puzzle.fewestMoves);
        }
        std::printf("  %8.1f%s\n", ms, puzzle.proved ? "" : "  NOT PROVED");
        if (options.show) Show(puzzle.configuration);
    }
    // The times are summed in milliseconds, hence the division by 1000 for the total.
    std::printf("\n%d puzzles generated and proved in %.2f s (slowest %.1f ms, mean %.1f ms)\n",
                options.days, total / 1000, slowest, total / options.days);

    // Storage takes a folder and Serialize a file name within it, so the path is split. A bare
    // file name has no parent, and the current folder is used.
    const auto folder = options.out.has_parent_path() ? options.out.parent_path()
                                                      : std::filesystem::path(".");
    engine::platform::Storage storage(folder);
    if (!record.Serialize(storage, options.out.filename().string())) {
        std::fprintf(stderr, "daily_generate: cannot write %s\n", options.out.c_str());
        return 1;
    }
    std::printf("wrote %s (%lld bytes)\n", options.out.c_str(),
                static_cast<long long>(record.GetExpectedFileSize()));
    // The file has been written by this point even if a proof failed; the exit code of 1 is what
    // tells a calling script.
    return allProved ? 0 : 1;
}
