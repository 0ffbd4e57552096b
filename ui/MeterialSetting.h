#pragma once
// MeterialSetting: rounded corners for an image: one frame after its first late update it
// gives the image a rounded-rectangle material sized to its rect (radius 0.15 at 56 high).
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Material.h"

class MeterialSetting : public engine::Component {
public:
    engine::Vector2 GetSize;
    engine::MaterialPtr GetMaterial;
    float Circle = 0;
    bool InitOK = false;

protected:
    void lateUpdate() override;

private:
    engine::Routine apply();
};
