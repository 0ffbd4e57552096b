#pragma once

#include "platform/Settings.h"

#include <filesystem>
#include <string>

namespace platform {

// The app's two folders: the persistent-data folder (save files, the local database) and the
// asset folder (the installed assets/). Paths are given without a trailing separator, since
// the game joins them as folder + "/" + name.
class DeviceFolders {
public:
    DeviceFolders(std::filesystem::path persistentData, std::filesystem::path assets);

    // The data folder is the setting "data_dir" when set (the option --data-dir sets it), else
    // $XDG_DATA_HOME/nurufarm, else $HOME/.local/share/nurufarm; the asset folder is "asset_dir".
    static DeviceFolders fromSettings(const Settings& settings,
                                      const Settings::Environment& environment = Settings::processEnvironment());

    std::string persistentDataPath() const { return persistentData_.string(); }
    std::string assetPath() const { return assets_.string(); }
    const std::filesystem::path& persistentData() const { return persistentData_; }
    const std::filesystem::path& assets() const { return assets_; }

private:
    std::filesystem::path persistentData_;
    std::filesystem::path assets_;
};

}  // namespace platform
