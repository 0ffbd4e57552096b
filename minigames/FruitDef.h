#pragma once
// FruitDef: a shield fruit of the runner's shield power-up, circling the player "Player" at
// `dis` with `wadd` radians a second. Monsters it touches take its hit and remove it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

class FruitDef : public engine::Component {
public:
    static void bind(engine::TypeBuilder<FruitDef>& type);

    float dis = 1.5f;
    float w = 0;
    float wadd = 3;
    engine::Ref<engine::GameObject> player;

protected:
    void start() override;
    void update() override;
};
