#pragma once
// RunRun3.BackGroundDisSave: a background piece's reference place and the run distance at
// which it took it; the runner's background and the village camera slide pieces from it.
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace RunRun3 {

class BackGroundDisSave : public engine::Component {
public:
    static void bind(engine::TypeBuilder<BackGroundDisSave>& type);

    float NowDis = 0;
    engine::Vector3 O_Pos;
    float insDis = 0;

protected:
    void start() override;
};

}  // namespace RunRun3
