#pragma once
// RunRun3.BananaIns: a pickup on a road piece that stays with a chance of 1 in `Probability`
// when the piece is made.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun3 {

class BananaIns : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BananaIns>& type);

    int Probability = 1;

protected:
    void start() override;
};

}  // namespace RunRun3
