// libFuzzer target: the MS-NRBF reader of the old save file ("wendrick_qel.dat"). Its corpus
// starts from sound streams, so mutations explore the records rather than the header check.
#include <cstdio>
#include <cstdlib>

#include "fuzz/save_reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = fuzz::CheckNrbfReader(std::span<const std::uint8_t>(data, size));
    if (!fault.empty()) {
        std::fprintf(stderr, "save_nrbf: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
