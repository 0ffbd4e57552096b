#pragma once
// Teachobj11: the tutorial's step 11, the fruit-for-gift exchange, on control 1.
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj11 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj11>& type);
    void step1Img();
    void step2Img();

protected:
    void start() override;
};
