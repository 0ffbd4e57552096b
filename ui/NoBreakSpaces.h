#pragma once
// Spaces turned into no-break spaces (U+00A0), so a text breaks its lines only where it says.
#include <string>

namespace ui {

inline constexpr const char* kNoBreakSpace = "\u00A0";

// True when something was replaced.
inline bool replaceSpaces(std::string& s) {
    bool changed = false;
    for (std::size_t at = s.find(' '); at != std::string::npos; at = s.find(' ', at + 2)) {
        s.replace(at, 1, kNoBreakSpace);
        changed = true;
    }
    return changed;
}

}  // namespace ui
