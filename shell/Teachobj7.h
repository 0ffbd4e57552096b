#pragma once
// Teachobj7: the tutorial's step 7, the harvest: goes on once the first plot is bare again.
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj7 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj7>& type);
    // Kept for the resource; this step does not read them.
    bool haveProp1 = false;
    bool UseProp1 = false;

    void step1Img();
    void step2Img();

protected:
    void start() override;
    void update() override;
};
