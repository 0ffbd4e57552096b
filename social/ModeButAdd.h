#pragma once
// ModeButAdd: on a layout of the opened mail. The first time the layout becomes active it hands
// its child "Button" to the opened mail, which turns it into the "開啟" button of a work code.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ModeButAdd : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ModeButAdd>& type);

protected:
    void onEnable() override;

private:
    bool done_ = false;
};
