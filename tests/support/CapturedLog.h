#pragma once
// Captures the log for the life of the object (and keeps expected errors off the output).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

struct CapturedLog {
    std::vector<std::string> lines;
    CapturedLog() {
        engine::Log::setSink([this](engine::LogLevel, std::string_view s) { lines.emplace_back(s); });
    }
    ~CapturedLog() { engine::Log::setSink(nullptr); }
    bool contains(std::string_view part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace testsupport
