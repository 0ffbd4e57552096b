/*
 * Chooses the two folders from settings and environment, then strips trailing slashes in the
 * constructor, whichever source supplied them.
 */
#include "platform/DeviceFolders.h"

namespace platform {
namespace {

// "/srv/farm//" becomes "/srv/farm", while "/" alone is kept because the last character is never
// removed.
std::filesystem::path withoutTrailingSeparator(std::filesystem::path path) {
    std::string text = path.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

}  // namespace

DeviceFolders::DeviceFolders(std::filesystem::path persistentData, std::filesystem::path assets)
    : persistentData_(withoutTrailingSeparator(std::move(persistentData))),
      assets_(withoutTrailingSeparator(std::move(assets))) {}

DeviceFolders DeviceFolders::fromSettings(const Settings& settings, const Settings::Environment& environment) {
    std::filesystem::path data = settings.dataDir();
    if (data.empty()) {
        auto xdg = environment("XDG_DATA_HOME");
        // A relative XDG_DATA_HOME is ignored, as if it were unset.
        if (xdg && !xdg->empty() && std::filesystem::path(*xdg).is_absolute()) {
            data = std::filesystem::path(*xdg) / "nurufarm";
        } else {
            auto home = environment("HOME");
            // Without a usable HOME the folder lies under the current directory.
            data = std::filesystem::path(home && !home->empty() ? *home : ".") / ".local/share/nurufarm";
        }
    }
    return DeviceFolders(data, settings.assetDir());
}

}  // namespace platform
