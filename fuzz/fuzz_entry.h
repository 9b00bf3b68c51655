#pragma once

// The body every reader's fuzz target shares: run the check, abort with its answer on a fault.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline int Report(const char* target, const std::string& fault) {
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", target, fault.c_str());
        std::abort();
    }
    return 0;
}

}  // namespace fuzz

// One libFuzzer target: `check` is one of the Check...Reader functions.
#define GIZMO_FUZZ_TARGET(target, check)                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {   \
        return fuzz::Report(target, check(std::span<const std::uint8_t>(data, size)));     \
    }
