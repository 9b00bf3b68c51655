// libFuzzer target: the daily puzzle service's answer reader. Whatever the bytes, it answers
// none or a response that keeps every declared entry at its index, none longer than the limit.
#include <cstdio>
#include <cstdlib>

#include "daily/service/daily_puzzle_response.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    auto parsed = daily::DailyPuzzleResponse::Parse(bytes);
    if (!parsed) return 0;
    std::size_t declared = (static_cast<std::size_t>(bytes[13]) << 8) | bytes[14];
    if (parsed->puzzles.size() != declared) {
        std::fprintf(stderr, "daily_response: %zu entries for %zu declared\n",
                     parsed->puzzles.size(), declared);
        std::abort();
    }
    for (const auto& puzzle : parsed->puzzles) {
        if (puzzle.size() > daily::DailyPuzzleResponse::MAX_CONFIGURATION_BYTES) {
            std::fprintf(stderr, "daily_response: an entry of %zu bytes\n", puzzle.size());
            std::abort();
        }
    }
    return 0;
}
