#pragma once
// Where a frame's input comes from: the window's events or a script. The input system
// calls feed() once per frame (frames count from 1) before Input::nextFrame().
namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void feed(long long frame) = 0;
};

}  // namespace engine
