#pragma once
// option_falseTotrue: the option menu's real-gift exchange entry, there only for members with
// the hidden features switched on.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class option_falseTotrue : public engine::Component {
public:
    static void bind(engine::TypeBuilder<option_falseTotrue>& type);

protected:
    void start() override;
};
