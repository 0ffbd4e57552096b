#pragma once
// MemoryTest (developer builds only, on the developer scene): logs how many materials and
// pictures are loaded and drops the ones nothing holds; key Q or "Back" returns to the farm
// scene "tpe_1", key W or "釋放" drops the unheld resources again.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

class MemoryTest : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MemoryTest>& type);

    static constexpr const char* kFarmScene = "tpe_1";

    // The "Back" control.
    void Back();
    // The "釋放" control.
    void Release();

protected:
    void start() override;
    void update() override;
};
