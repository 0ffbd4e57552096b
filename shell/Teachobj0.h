#pragma once
// Teachobj0: the tutorial's step 0, the creature: its hints show on the first frame, control 1 opens the creature stage, control 2 its status tab.
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj0 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj0>& type);
    void step1Img();
    void step2Img();

protected:
    void start() override;
    void update() override;
};
