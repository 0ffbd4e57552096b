#pragma once
// Teachobj1: the tutorial's step 1, a short pause.
#include "shell/TeachStep.h"
#include "engine/core/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj1 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj1>& type);

protected:
    void start() override;

private:
    engine::Routine pause(double seconds);
};
