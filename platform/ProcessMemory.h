#pragma once
// The process's own memory figures, for the developer tools' memory displays: read from the
// kernel's page counts of the running process (/proc/self/statm).
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

struct ProcessMemory {
    std::uint64_t residentBytes = 0;  // in physical memory now
    std::uint64_t dataBytes = 0;      // data and stack (the heap lives here)
    std::uint64_t virtualBytes = 0;   // every page the process has reserved

    // The figures of this process now; nothing where the system does not report them.
    static std::optional<ProcessMemory> current();
    // The figures of a statm line ("size resident shared text lib data dt", in pages); nothing
    // when the line does not hold them.
    static std::optional<ProcessMemory> parse(std::string_view statm, std::uint64_t pageBytes);
    // Bytes in MiB (bytes / 2^20).
    static double mebibytes(std::uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }
};

}  // namespace platform
