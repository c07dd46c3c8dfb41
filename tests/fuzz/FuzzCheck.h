#pragma once

// What the fuzz targets share: a failed invariant stops the run with a message, as a crash would,
// so that libFuzzer keeps the input and the corpus runner names the file.

#include <cstdio>
#include <cstdlib>

#define TOLVA_FUZZ_CHECK(condition, message)                                                \
    do {                                                                                   \
        if (!(condition)) {                                                                \
            std::fprintf(stderr, "fuzz invariant failed: %s (%s)\n", message, #condition); \
            std::abort();                                                                  \
        }                                                                                  \
    } while (false)
