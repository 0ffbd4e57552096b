// Feeds arbitrary picture files to the QR camera's decoder (SDL_image reads the picture, zbar
// looks for a code in it), as a file dropped where the camera looks would be.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/services/QrCamera.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path picture =
        std::filesystem::temp_directory_path() / ("nurufarm-fuzz-qr-" + std::to_string(::getpid()) + ".png");
    {
        std::ofstream out(picture, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    platform::QrCamera::decodeFile(picture);
    return 0;
}
