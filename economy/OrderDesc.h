#pragma once
// OrderDesc (on "ui/OrderDesc"): the explanation of ordering, over the exchange record.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class OrderDesc : public engine::Component {
public:
    static void bind(engine::TypeBuilder<OrderDesc>& type);

    void closeBut();

protected:
    void start() override;
};
