// libFuzzer target: the current save file reader ("wendrick_qel_s.dat"), and the old-format
// reader on the same bytes, since a damaged file can reach either.
#include <cstdio>
#include <cstdlib>

#include "fuzz/save_reader_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    for (const std::string& fault :
         {fuzz::CheckCurrentReader(bytes), fuzz::CheckNrbfReader(bytes)}) {
        if (!fault.empty()) {
            std::fprintf(stderr, "save_current: %s\n", fault.c_str());
            std::abort();
        }
    }
    return 0;
}
