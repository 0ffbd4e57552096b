#pragma once
// Shared helpers of the engine tests: an engine with manual clocks and a component that
// records its callbacks.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/ManualEngine.h"

namespace enginetest {

inline engine::EngineOptions manualOptions(std::uint32_t seed = 7) {
    return testsupport::manualOptions(seed, engine::DateTime::fromParts(2024, 3, 1, 8, 0, 0));
}

using testsupport::CapturedLog;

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
