#pragma once
// A broken promise inside a fuzz target: print it and abort, so libFuzzer keeps the input as a crash
// (and the replay test fails on it).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace drift {

inline void FuzzCheck(bool ok, const std::string& what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace drift
