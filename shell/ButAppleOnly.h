#pragma once
// ButAppleOnly: hides its object on every platform but the iPhone.
#include "engine/Component.h"

class ButAppleOnly : public engine::Component {
protected:
    void start() override;
};
