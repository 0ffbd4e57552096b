#pragma once
// ButAppleOnly: hides its object on every platform but the iPhone.
#include "engine/core/Component.h"

class ButAppleOnly : public engine::Component {
protected:
    void start() override;
};
