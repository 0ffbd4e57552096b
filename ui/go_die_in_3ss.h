#pragma once
// go_die_in_3ss: added to any object to destroy it a little later. When it starts it names
// its object "des_in_3_time" (callers test for that name) and destroys it `delay_time`
// seconds of the engine clock later (1.5 s unless the adder set another value first).
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class go_die_in_3ss : public engine::Component {
public:
    static void bind(engine::TypeBuilder<go_die_in_3ss>& type);

    float delay_time = 1.5f;

protected:
    void start() override;
};
