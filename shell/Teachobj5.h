#pragma once
// Teachobj5: the tutorial's step 5, the prop bar: control 1 opens it on the farm props, control 2 the seed bar.
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj5 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj5>& type);
    void step1Img();
    void step2Img();

protected:
    void start() override;
};
