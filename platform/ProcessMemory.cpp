/*
 * Turns kernel page counts into bytes: current() fetches the line and the page size, and parse()
 * does the arithmetic on whatever line it is given.
 */
#include "platform/ProcessMemory.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>

namespace platform {

std::optional<ProcessMemory> ProcessMemory::parse(std::string_view statm, std::uint64_t pageBytes) {
    std::istringstream in{std::string(statm)};
    // size resident shared text lib data
    std::array<std::uint64_t, 6> pages{};
    // All six numbers must be there, though only three are used.
    for (std::uint64_t& p : pages)
        if (!(in >> p)) return std::nullopt;
    ProcessMemory m;
    m.virtualBytes = pages[0] * pageBytes;
    // With 4096-byte pages, 250 resident pages give 1,024,000 bytes.
    m.residentBytes = pages[1] * pageBytes;
    m.dataBytes = pages[5] * pageBytes;
    return m;
}

std::optional<ProcessMemory> ProcessMemory::current() {
    std::ifstream file("/proc/self/statm");
    std::string line;
    if (!file || !std::getline(file, line)) return std::nullopt;
    const long page = sysconf(_SC_PAGESIZE);
    if (page <= 0) return std::nullopt;
    return parse(line, static_cast<std::uint64_t>(page));
}

}  // namespace platform
