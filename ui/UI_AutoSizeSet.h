#pragma once
// UI_AutoSizeSet: once, at start, scales its object (mode Size) or its local x (mode Pos) by
// the size factor of the measured screen ratio.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class UI_AutoSizeSet : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UI_AutoSizeSet>& type);

    enum class Mode { Size = 0, Pos = 1 };

    engine::Vector3 OrinSize;
    engine::Vector3 NowSize;
    Mode mode = Mode::Size;

protected:
    void start() override;
};
