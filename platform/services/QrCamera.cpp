#include "platform/services/QrCamera.h"

#include "platform/PlatformLog.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zbar.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

namespace platform {

namespace {

// A poster needs no more than this; a bigger picture is refused before it is decoded, so a
// file with a forged size cannot ask for gigabytes.
constexpr int largestSide = 4096;

struct Header {
    const char* type = nullptr;  // SDL_image's name for the format, null when it is neither
    int width = 0;
    int height = 0;
};

int bigEndian16(const std::vector<unsigned char>& b, size_t at) { return (b[at] << 8) | b[at + 1]; }

// What a camera or a screenshot writes, PNG or JPEG, with the size its header gives. Only these
// reach the decoder: SDL_image also reads formats whose loaders trust their headers.
Header readHeader(const std::filesystem::path& picture) {
    // The head is enough: a JPEG's frame follows its metadata, which stays well under this.
    std::vector<unsigned char> b(1 << 20);
    std::ifstream in(picture, std::ios::binary);
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    b.resize(static_cast<size_t>(in.gcount()));
    static constexpr unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                            0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (b.size() >= 24 && std::equal(std::begin(png), std::end(png), b.begin())) {
        auto word = [&](size_t at) {
            return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (b[at + 2] << 8) | b[at + 3];
        };
        if (word(16) > largestSide || word(20) > largestSide) return {};
        return {"PNG", static_cast<int>(word(16)), static_cast<int>(word(20))};
    }
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return {};
    // A JPEG's size is in its first start-of-frame segment (C0-CF, save the tables C4, C8, CC).
    for (size_t at = 2; at + 4 <= b.size();) {
        if (b[at] != 0xFF) return {};
        const unsigned marker = b[at + 1];
        const size_t length = static_cast<size_t>(bigEndian16(b, at + 2));
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (at + 9 > b.size()) return {};
            return {"JPG", bigEndian16(b, at + 7), bigEndian16(b, at + 5)};
        }
        if (length < 2) return {};
        at += 2 + length;
    }
    return {};
}

}  // namespace

std::optional<std::string> QrCamera::decodeFile(const std::filesystem::path& picture) {
    const Header header = readHeader(picture);
    if (!header.type || header.width <= 0 || header.height <= 0 || header.width > largestSide ||
        header.height > largestSide)
        return std::nullopt;
    SDL_RWops* file = SDL_RWFromFile(picture.c_str(), "rb");
    if (!file) return std::nullopt;
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_LoadTyped_RW(file, 1, header.type),
                                                                    SDL_FreeSurface);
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
