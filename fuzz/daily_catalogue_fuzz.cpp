// libFuzzer target: the daily puzzle catalogue reader ("wendrick_qel_d.dat", and the same
// layout in the puzzle service's answer).
#include <cstdio>
#include <cstdlib>

#include "fuzz/daily_catalogue_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = fuzz::CheckCatalogueReader(std::span<const std::uint8_t>(data, size));
    if (!fault.empty()) {
        std::fprintf(stderr, "daily_catalogue: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
