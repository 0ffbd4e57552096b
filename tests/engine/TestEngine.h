#pragma once
// Shared helpers of the engine tests: an engine with manual clocks and a component that
// records its callbacks.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "tests/support/ManualEngine.h"

namespace enginetest {

inline engine::EngineOptions manualOptions(std::uint32_t seed = 7) {
    return testsupport::manualOptions(seed, engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0));
}

// Captures the log for the life of the object (and keeps expected errors off the output).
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

// Appends "<label>.<callback>" to a shared journal.
class Recorder : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label = "r";
    int value = 0;
    int valueSeenAtStart = -1;
    int updates = 0;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override {
        valueSeenAtStart = value;
        note("start");
    }
    void update() override {
        ++updates;
        note("update");
    }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const char* what) {
        if (journal) journal->push_back(label + "." + what);
    }
};

}  // namespace enginetest
