#pragma once
// The frame system that reads input before the frame's updates: the source feeds Input,
// Input moves to the new frame, and the event system sends the touches to the interface.
#include <memory>

#include "engine/core/FrameSystem.h"
#include "engine/draw/DrawList.h"
#include "engine/input/InputSource.h"

namespace engine {

class InputSystem : public FrameSystem {
public:
    explicit InputSystem(std::unique_ptr<InputSource> source = nullptr) : source_(std::move(source)) {}
    void setSource(std::unique_ptr<InputSource> source) { source_ = std::move(source); }
    InputSource* source() const { return source_.get(); }

    void beforeUpdate() override;
    void sceneLoaded() override;

private:
    std::unique_ptr<InputSource> source_;
    DrawList list_;
    long long frame_ = 0;
};

}  // namespace engine
