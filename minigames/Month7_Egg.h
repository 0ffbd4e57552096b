#pragma once
// Month7_Egg: a ghost of the ghost month. It wanders the farm toward random targets; a tap pays
// the pickup reward (the day's rare gold, else a bean) and removes it two seconds later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

class Month7_Egg : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Month7_Egg>& type);

    static constexpr float kRemoveSeconds = 2;

    float MoveSpeed = 2;
    float Dis = 0;
    engine::Vector3 NextPos;
    engine::Vector3 Max_pos;
    engine::Vector3 Min_pos;
    engine::Ref<engine::SpriteRenderer> GetSpriteRenderer;
    engine::Ref<engine::ParticleSystem> DieEffect;
    engine::Ref<engine::GameObject> farm_Coin;
    engine::Ref<engine::GameObject> InsGoldUI;
    bool Die = false;

    void Button_Click();
    bool GetGoostGold();
    void GetFarmGoin();
    void MovePro();

protected:
    void start() override;
    void update() override;
};
