#pragma once
// FCTInsFruit (on the conversion animations "ui/AniFCT" and "ui/AniFCT(Fail)"): the clip's
// events drop one whole fruit in and send the spent fruit flying along the animation's paths.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "ui/ports/FCTInsFruitPort.h"

namespace engine {
template <class T> class TypeBuilder;
}

class FCTInsFruit : public engine::Component, public FCTInsFruitPort {
public:
    static void bind(engine::TypeBuilder<FCTInsFruit>& type);

    engine::Ref<engine::GameObject> fruit;
    engine::Ref<engine::GameObject> fruit2;
    // The fruit codes the draw charged, one per requirement line.
    std::vector<std::string> SmallCode;

    void insFruitTrue() override;
    void InsSmallFruit() override;

    static constexpr float kFlightSeconds = 1.2f;

private:
    engine::Routine dropFruit();
    engine::Routine flyFruit(std::string seedCode);
};
