#pragma once
// AddAction: runs an action set by code once when it starts and another every frame.
#include <functional>

#include "engine/core/Component.h"

class AddAction : public engine::Component {
public:
    std::function<void()> StartAction;
    std::function<void()> UpdateAction;

protected:
    void start() override {
        if (StartAction) StartAction();
    }
    void update() override {
        if (UpdateAction) UpdateAction();
    }
};
