// How far a reader went into a file, told without letting it run: a file
// padded with a hole far larger than its data shows a whole-file reader as
// a count of bytes, not as a run out of memory.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace balvorin::test {

// The bytes this process has taken through read() and its kin so far, as
// the kernel counts them (rchar of /proc/self/io). The look itself reads a
// few lines of /proc, which the next look counts.
inline std::uint64_t bytesReadSoFar() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

}  // namespace balvorin::test
