#pragma once
// debugText (developer builds only): shows the local database file's path in its text.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class debugText : public engine::Component {
public:
    static void bind(engine::TypeBuilder<debugText>& type);

protected:
    void update() override;
};
