#pragma once
// Teachobj9: the tutorial's step 9, the stage's exchange tab, on control 1.
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj9 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj9>& type);
    void step1Img();
    void step2Img();

protected:
    void start() override;
};
