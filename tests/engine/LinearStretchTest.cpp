/*
 * Compares the engine's row-by-row linear stretch with SDL's own, using SDL's result as the
 * reference. For each case SDL stretches the chosen part into a full surface, then `LinearStretch`
 * produces the same rows one at a time, first whole and then in part. The match must be exact,
 * with no tolerance for rounding.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/backend/LinearStretch.h"

using engine::LinearStretch;

// Every part of every stretch, up and down, of a whole picture and of a part of it, equals
// SDL's own stretch of the whole, pixel for pixel.
TEST(LinearStretch, AnyPartEqualsSdlsStretchOfTheWhole) {
    constexpr int pw = 23, ph = 17;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, pw, ph, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(source);
    auto* bytes = static_cast<std::uint8_t*>(source->pixels);
    // Fills byte by byte, so the four channels of a pixel differ and a mix-up between them shows.
    // For x = 2, y = 1 the value is 74 + 101 + 14 = 189.
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw * 4; ++x)
            bytes[y * source->pitch + x] = static_cast<std::uint8_t>((x * 37 + y * 101 + x * y * 7) % 256);
    struct Case {
        SDL_Rect part;
        int width, height;
    };
    // Covers growing, shrinking, one axis unchanged and targets one pixel wide. The part at (20,
    // 14) ends exactly on the picture's last column and row, where a neighbour to blend with runs
    // out.
    const Case cases[] = {
        {{0, 0, pw, ph}, 200, 150}, {{0, 0, pw, ph}, 7, 5},  {{0, 0, pw, ph}, 23, 40}, {{0, 0, pw, ph}, 61, 17},
        {{3, 2, 12, 9}, 300, 31},   {{3, 2, 12, 9}, 5, 4},   {{0, 0, 2, 2}, 9, 13},    {{20, 14, 3, 3}, 2, 2},
        {{1, 1, 21, 15}, 1, 1},     {{0, 0, pw, ph}, 1, 64}, {{5, 0, 2, ph}, 40, 3},
    };
    for (const Case& c : cases) {
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(whole);
        ASSERT_EQ(SDL_SoftStretchLinear(source, &c.part, whole, nullptr), 0) << SDL_GetError();
        const LinearStretch stretch(*source, c.part.x, c.part.y, c.part.w, c.part.h, c.width, c.height);
        // The end is exclusive. A width of 200 gives columns 66 to 149, and a width of 1 still
        // gives column 0.
        const int x0 = c.width / 3, x1 = c.width - c.width / 4;
        std::vector<std::uint32_t> row(static_cast<std::size_t>(c.width));
        for (int y = 0; y < c.height; ++y) {
            // The pitch counts bytes, so the row offset is added to a byte pointer before the cast
            // to pixels.
            const auto* want = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(whole->pixels) +
                                                                      static_cast<std::size_t>(y) * whole->pitch);
            stretch.row(y, 0, c.width, row.data());
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(row[static_cast<std::size_t>(x)], want[x])
                    << c.part.w << "x" << c.part.h << " to " << c.width << "x" << c.height << " at " << x << "," << y;
            // A part of the row starts where it should.
            stretch.row(y, x0, x1, row.data());
            // The partial row is written from the start of the buffer, hence the index shifted by
            // `x0`.
            for (int x = x0; x < x1; ++x) ASSERT_EQ(row[static_cast<std::size_t>(x - x0)], want[x]);
        }
        SDL_FreeSurface(whole);
    }
    SDL_FreeSurface(source);
}
