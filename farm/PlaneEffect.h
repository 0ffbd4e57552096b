#pragma once
// PlaneEffect: a plot's growth sparkle, kept drawn in front of its siblings; on the farm skin
// "Skin_10" it becomes hearts that blink on twice in their life.
#include <string>

#include "engine/core/Component.h"
#include "engine/draw/Material.h"

namespace engine {
template <class T> class TypeBuilder;
}

class PlaneEffect : public engine::Component {
public:
    static void bind(engine::TypeBuilder<PlaneEffect>& type);

    std::string Skin_Code;
    engine::MaterialPtr LoveHeart;

protected:
    void start() override;
    void update() override;
};
