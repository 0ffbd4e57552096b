#pragma once
// Teachobj13: the tutorial's step 13, the end of the tutorial.
#include "shell/TeachStep.h"

namespace engine {
template <class T> class TypeBuilder;
}

class Teachobj13 : public TeachStep {
public:
    static void bind(engine::TypeBuilder<Teachobj13>& type);

protected:
    void start() override;

private:
    static void finishTutorial();
};
