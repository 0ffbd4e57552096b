#pragma once
// Teachobj8: the tutorial's step 8, feeding: control 1 opens the creature stage, control 2 its feeding tab.
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj8 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj8>& type);
    void step1Img();
    void step2Img();

protected:
    void start() override;
};
