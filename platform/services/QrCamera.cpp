#include "platform/services/QrCamera.h"

#include "platform/PlatformLog.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zbar.h>

#include <memory>
#include <set>
#include <vector>

namespace platform {

std::optional<std::string> QrCamera::decodeFile(const std::filesystem::path& picture) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(picture.c_str()), SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;

    // The decoder reads 8-bit grey; transparent pixels count as white paper.
    const auto width = static_cast<unsigned>(rgba->w);
    const auto height = static_cast<unsigned>(rgba->h);
    std::vector<unsigned char> grey(static_cast<size_t>(width) * height);
    for (unsigned y = 0; y < height; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (unsigned x = 0; x < width; ++x) {
            const unsigned char* p = row + 4 * x;
            unsigned luma = (299u * p[0] + 587u * p[1] + 114u * p[2]) / 1000u;
            grey[static_cast<size_t>(y) * width + x] =
                static_cast<unsigned char>((luma * p[3] + 255u * (255u - p[3])) / 255u);
        }
    }

    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image image(width, height, "Y800", grey.data(), grey.size());
    std::optional<std::string> text;
    if (scanner.scan(image) > 0 && image.symbol_begin() != image.symbol_end()) text = image.symbol_begin()->get_data();
    image.set_data(nullptr, 0);
    return text;
}

void QrCamera::start() {
    journal_.record("start");
    running_ = true;
}

void QrCamera::stop() {
    journal_.record("stop");
    running_ = false;
}

void QrCamera::clearBusy() {
    journal_.record("clearBusy");
    busy_ = false;
}

void QrCamera::update() {
    if (!running_ || busy_) return;
    std::error_code ec;
    std::set<std::filesystem::path> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.is_regular_file(ec)) pictures.insert(entry.path());
    for (const auto& picture : pictures) {
        auto written = std::filesystem::last_write_time(picture, ec);
        if (ec) continue;
        auto [it, fresh] = seen_.try_emplace(picture.filename().string(), written);
        if (!fresh) {
            if (it->second == written) continue;
            it->second = written;
        }
        auto text = decodeFile(picture);
        if (!text) {
            logDebug("camera: no QR code in " + picture.string());
            continue;
        }
        busy_ = true;
        journal_.record("scanned", {picture.filename().string(), *text});
        if (onScan_) onScan_(*text);
        return;
    }
}

}  // namespace platform
