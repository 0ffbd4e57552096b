#pragma once
// ship_DescMore (on the notice "Message/ship_DescMore"): the whole shipping note of a record
// row; its button lets the record open another one.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class ship_DescMore : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ship_DescMore>& type);

    void ButtonClick();
};
