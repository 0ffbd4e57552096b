#pragma once
// The linear stretch of SDL's software scaler (SDL_SoftStretchLinear where the processor has
// SSE2) for any part of the stretched picture, so that a picture drawn far larger than the
// output is scaled only where it shows, pixel for pixel as the whole would be.
#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

class LinearStretch {
public:
    // The part (x, y, w, h) of a 32-bit `source` stretched to width × height.
    LinearStretch(const SDL_Surface& source, int x, int y, int w, int h, int width, int height);

    // Columns [x0, x1) of row `row` of the stretched picture, into `out`.
    void row(int row, int x0, int x1, std::uint32_t* out) const;

private:
    // A place along one side: the two source pixels read, and the weight of the second in 128ths.
    struct Tap {
        int first = 0, second = 0, weight = 0;
    };
    // The taps of `length` stretched pixels over `sourceLength`; the ends are held to the edge
    // pixels as SDL holds them (columns by weight, rows by reading one row twice).
    static std::vector<Tap> taps(int sourceLength, int length, bool rows);

    const std::uint8_t* pixels_;
    int pitch_;
    std::vector<Tap> columns_, rows_;
};

}  // namespace engine
