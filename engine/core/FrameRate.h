#pragma once
// The frame rate the game asks for: the frame loop paces a real clock at it.

namespace engine {

class FrameRate {
public:
    static constexpr int kDefault = 60;
    // Frames per second; values below 1 read as 1.
    static void setTarget(int perSecond);
    static int target();
    // Back to the default (tests).
    static void reset();
};

}  // namespace engine
