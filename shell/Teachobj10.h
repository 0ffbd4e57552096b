#pragma once
// Teachobj10: the tutorial's step 10, a short pause.
#include "shell/TeachStep.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj10 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj10>& type);

protected:
    void start() override;

private:
    engine::Routine pause(double seconds);
};
