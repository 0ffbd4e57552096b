#pragma once
// Mail_InSide (root of "ui/Mail_InSide"): the older opened-mail panel; its close squeezes the
// button and destroys the panel 3 s later.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Mail_InSide : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Mail_InSide>& type);
    void Close();
};
