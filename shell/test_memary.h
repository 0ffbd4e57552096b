#pragma once
// test_memary (developer builds only): every 3 s reads the soil gauges of the farm on "tpe_1"
// without storing them (a steady load for the memory displays); key A puts `gameObjects` back
// where they were when it started.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
template <class T> class TypeBuilder;
}

class test_memary : public engine::Component {
public:
    static void bind(engine::TypeBuilder<test_memary>& type);

    static constexpr float kReadSeconds = 3;
    static constexpr const char* kMap = "tpe_1";

    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    // How many readings were taken.
    int readings = 0;

protected:
    void start() override;
    void update() override;

private:
    std::vector<engine::Vector3> places_;
    float next_ = 0;
};
