#pragma once
// Teachobj3: the tutorial's step 3, planting: goes on 0.2 s after the first plot has a seed.
#include "shell/TeachStep.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj3 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj3>& type);
    void step1Img();
    void step2Img();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine later();
    bool planted_ = false;
};
