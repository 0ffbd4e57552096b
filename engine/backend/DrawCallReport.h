#pragma once
// Counts the renderer's draw calls and texture switches in each frame, and once a minute (on the
// clock it is given) writes to the log how many a frame took: the mean and the most.
#include <cstdint>
#include <functional>

struct SDL_Texture;

namespace engine {

class DrawCallReport {
public:
    struct Figures {
        int calls = 0;
        int switches = 0;  // calls drawing from another texture than the call before (none is one)
    };
    static constexpr double period = 60;

    // One call to the renderer drawing from `texture` (nullptr for flat colour).
    void call(SDL_Texture* texture);
    // A clear of the output: a call, binding no texture.
    void clearCall() { ++frame_.calls; }
    // Closes the frame; a minute after the report began (or the last line) the line goes out.
    void endFrame();
    // Reports from now on, on this clock's seconds; without one nothing is written.
    void reportOn(std::function<double()> clock);

    const Figures& lastFrame() const { return last_; }

private:
    Figures frame_, last_, most_;
    SDL_Texture* texture_ = nullptr;
    bool first_ = true;  // no call in this frame yet
    std::int64_t frames_ = 0, calls_ = 0, switches_ = 0;
    std::function<double()> clock_;
    double since_ = 0;
};

}  // namespace engine
