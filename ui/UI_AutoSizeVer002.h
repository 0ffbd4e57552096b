#pragma once
// UI_AutoSizeVer002: keeps its scale at the size factor times a base scale, every frame.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class UI_AutoSizeVer002 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_AutoSizeVer002>& type);

    engine::Vector3 o_size;
    bool Setone = false;

protected:
    void start() override;
    void update() override;
};
