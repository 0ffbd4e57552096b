#pragma once
// AutoSize_VerUltimate: places and scales its object once for the screen shape: x (or an
// added x shift) and y shifted per unit of ratio above 1.77, scale by the size factor.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class AutoSize_VerUltimate : public engine::Component {
public:
    static void bind(engine::TypeBuilder<AutoSize_VerUltimate>& type);

    engine::Vector3 o_pos;
    engine::Vector3 o_size;
    float Aspectratio = 0;
    float CustomSize = 0;
    float Y_add = 0;
    float X_add = 0;
    bool UseX = false;
    bool SizeOnly_X = false;

protected:
    void start() override;
};
