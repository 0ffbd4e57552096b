#pragma once
// Teachobj2: the tutorial's step 2, the seed bar: control 1 closes the creature stage, control 2 opens the seed bar.
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj2 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj2>& type);
    void step1Img();
    void step2Img();

protected:
    void start() override;
};
