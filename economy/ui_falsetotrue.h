#pragma once
// ui_falsetotrue (on the catalogue's panel "ui_FalseToTrue"): the player's belly fruit as a
// strip under "fruit_pos"; four entries fit, each further one adds 70 units of scroll.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "farm/ports/ui_falsetotruePort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ui_falsetotrue : public engine::Component, public ui_falsetotruePort {
public:
    static void bind(engine::TypeBuilder<ui_falsetotrue>& type);

    float max_X = 0;
    float O_X = 0;
    engine::Vector3 OLocalPos;
    engine::Ref<engine::GameObject> propUI;
    bool touch = false;
    std::int32_t getFruit = 0;

    void propUIDown() override { touch = true; }
    void PropUIDrag() override;
    void propUIUp() override { touch = false; }

protected:
    void start() override;
    void update() override;
};
