#pragma once
// Snowflake: a falling, spinning flake of the winter event. It fades out at the end of its life;
// a tap pays the pickup reward (the day's rare gold, else a bean) and removes it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

class Snowflake : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Snowflake>& type);

    engine::Vector3 RotaEular{0, 0, 1};
    float RotaSpeed = 50;
    float DownSpeed = 0;
    float DieTime = 15;
    float GetDeadTime = 0;
    float alphaTime = 0;
    engine::Ref<engine::GameObject> TouchEffect;
    engine::Ref<engine::Image> GetImage;
    engine::Ref<engine::GameObject> InsGoldUI;
    engine::Ref<engine::GameObject> farm_Coin;

    void Click();
    bool GetGoostGold();
    void GetFarmGoin();
    void AlphaSet();

protected:
    void start() override;
    void update() override;
};
