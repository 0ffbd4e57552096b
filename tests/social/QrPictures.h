/*
 * Encodes a text as a QR code, paints it black on white into an SDL surface and saves that as a
 * PNG, making the folder first if needed.
 */
#pragma once
// QR pictures of poster texts for the camera's view folder, drawn as PNGs: 8 pixels per module
// and the 4-module quiet zone.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <qrencode.h>

#include <filesystem>
#include <string>

namespace socialtest {

inline void writeQrPicture(const std::filesystem::path& file, const std::string& text) {
    // Version 0 lets the library choose the smallest symbol that holds the text; null comes back
    // when encoding fails.
    QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
    ASSERT_NE(code, nullptr);
    // A code 21 modules wide gives (21 + 8) * 8 = 232 pixels.
    const int scale = 8, margin = 4, size = (code->width + 2 * margin) * scale;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 255));
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1) {
                // Only the lowest bit of a module's byte means black; the margin shifts it past
                // the quiet zone.
                SDL_Rect module{(x + margin) * scale, (y + margin) * scale, scale, scale};
                SDL_FillRect(surface, &module, SDL_MapRGBA(surface->format, 0, 0, 0, 255));
            }
    QRcode_free(code);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(surface);
}

}  // namespace socialtest
