#pragma once
// The shipped settings (their key opens the packaged database), untouched by the environment,
// on a test's data folder and the repository's assets.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Settings.h"

namespace testsupport {

inline platform::Settings shippedSettings(const std::filesystem::path& dataDir) {
    platform::Settings settings = platform::Settings::load(
        NURUFARM_SOURCE_DIR "/config/settings.json", [](const std::string&) { return std::optional<std::string>(); });
    settings.set("data_dir", dataDir.string());
    settings.set("asset_dir", NURUFARM_SOURCE_DIR "/assets");
    return settings;
}

}  // namespace testsupport
