#pragma once
// Engine options for headless tests: both clocks manual, so frames and the device's date move
// only when a test moves them, and the generator seeded. Resources come from the game's own
// assets unless a test names a folder, wherever the test program is started.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/Engine.h"

namespace testsupport {

inline engine::EngineOptions manualOptions(std::uint32_t seed, engine::DateTime deviceNow,
                                           std::filesystem::path assetsRoot = NURUFARM_SOURCE_DIR "/assets") {
    engine::EngineOptions o;
    o.seed = seed;
    o.assetsRoot = std::move(assetsRoot);
    o.engineClock = std::make_unique<engine::ManualEngineClock>();
    o.deviceClock = std::make_unique<engine::ManualDeviceClock>(deviceNow);
    return o;
}

}  // namespace testsupport
