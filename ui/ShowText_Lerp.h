#pragma once
// ShowText_Lerp: a world text that grows in within 19.5 units of the main camera and shrinks
// away beyond.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

class ShowText_Lerp : public engine::Component {
public:
    engine::Vector3 O_Size;
    float DisWithCamera = 0;

protected:
    void start() override { O_Size = transform()->localScale(); }
    void update() override;
};
