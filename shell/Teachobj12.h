#pragma once
// Teachobj12: the tutorial's step 12, nothing to wait for: the next message at once.
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj12 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj12>& type);

protected:
    void start() override;
};
