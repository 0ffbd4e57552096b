#pragma once
// Teachobj4: the tutorial's step 4, the plot information: goes on once the plot's panel has been opened and closed again.
#include "shell/TeachStep.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj4 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj4>& type);
    void step1Img();
    void step2Img();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine afterOpen();
    engine::Ref<engine::GameObject> hand_;
    bool opened_ = false;
};
