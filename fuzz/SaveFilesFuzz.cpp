// Feeds arbitrary file contents to the readers of the device's files: a save file through the
// save store (a damaged one is set aside and reads as empty) and the settings file. Besides
// crashes, leaks and sanitizer reports it checks that a save file that reads gives back what a
// save then writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/SaveStore.h"
#include "platform/Settings.h"

namespace {

const std::filesystem::path& folder() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("nurufarm-fuzz-files-" + std::to_string(::getpid()));
    return path;
}

void writeFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(folder(), ec);
    std::filesystem::create_directories(folder(), ec);
    if (size > 0 && data[0] % 2 == 0) {
        writeFile(folder() / "player_info", data + 1, size - 1);
        platform::SaveStore store(folder());
        const std::optional<std::string> read = store.load("player_info?tag=info_json");
        if (read && store.save("player_info?tag=other", "x") && store.load("player_info?tag=info_json") != read)
            std::abort();
    } else {
        writeFile(folder() / "settings.json", data, size);
        platform::Settings::load(folder() / "settings.json",
                                 [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    }
    return 0;
}
