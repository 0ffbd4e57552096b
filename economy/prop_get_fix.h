#pragma once
// prop_get_fix: a prize panel that slides itself open when it appears.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class prop_get_fix : public engine::Component {
public:
    static void bind(engine::TypeBuilder<prop_get_fix>& type);

protected:
    void start() override;
};
