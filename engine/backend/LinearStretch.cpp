#include "engine/backend/LinearStretch.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

constexpr int precision = 7;  // weights in 128ths
constexpr int one = 1 << precision;

}  // namespace

LinearStretch::LinearStretch(const SDL_Surface& source, int x, int y, int w, int h, int width, int height)
    : pixels_(static_cast<const std::uint8_t*>(source.pixels) + static_cast<std::size_t>(y) * source.pitch +
              static_cast<std::size_t>(x) * 4),
      pitch_(source.pitch),
      columns_(taps(w, width, false)),
      rows_(taps(h, height, true)) {}

std::vector<LinearStretch::Tap> LinearStretch::taps(int sourceLength, int length, bool rows) {
    // In 16.16 fixed point: the step between stretched pixels, and the first one's centre in
    // source pixels less a half, rounded as SDL rounds it.
    const int step = static_cast<int>((static_cast<std::uint32_t>(sourceLength) << 16) / static_cast<unsigned>(length));
    const std::int64_t start = ((static_cast<std::int64_t>(step) * 0x8000 + 0x8000) >> 16) - 0x8000;
    const int last = sourceLength - 1;
    std::vector<Tap> out(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        const std::int64_t at = start + static_cast<std::int64_t>(i) * step;
        const int index = static_cast<int>(static_cast<std::uint32_t>(at) >> 16);
        Tap& t = out[static_cast<std::size_t>(i)];
        // (SDL reads a neighbour of no weight past the edge of a part one pixel wide; these stay inside.)
        if (at < 0) {
            t = {0, rows ? 0 : std::min(1, last), 0};
        } else if (index > sourceLength - 2) {
            t = rows ? Tap{last, last, 0} : Tap{std::max(sourceLength - 2, 0), last, one};
        } else {
            t = {index, index + 1, static_cast<int>((at >> (16 - precision)) & (one - 1))};
        }
    }
    return out;
}

void LinearStretch::row(int row, int x0, int x1, std::uint32_t* out) const {
    const Tap& r = rows_[static_cast<std::size_t>(row)];
    const auto* top = reinterpret_cast<const std::uint32_t*>(pixels_ + static_cast<std::size_t>(r.first) * pitch_);
    const auto* bottom = reinterpret_cast<const std::uint32_t*>(pixels_ + static_cast<std::size_t>(r.second) * pitch_);
    const unsigned down = static_cast<unsigned>(r.weight), up = one - down;
    for (int x = x0; x < x1; ++x) {
        const Tap& c = columns_[static_cast<std::size_t>(x)];
        const std::uint32_t a = top[c.first], b = top[c.second], d = bottom[c.first], e = bottom[c.second];
        const unsigned right = static_cast<unsigned>(c.weight), left = one - right;
        std::uint32_t pixel = 0;
        // Down first, kept whole, then across: one rounding down at the end, as SDL's SSE2 path does.
        for (int shift = 0; shift < 32; shift += 8) {
            const unsigned l = ((a >> shift) & 255) * up + ((d >> shift) & 255) * down;
            const unsigned h = ((b >> shift) & 255) * up + ((e >> shift) & 255) * down;
            pixel |= ((l * left + h * right) >> (2 * precision)) << shift;
        }
        *out++ = pixel;
    }
}

}  // namespace engine
