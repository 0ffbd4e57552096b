#pragma once
// bat: a bat of the seasonal night that flutters over the farm toward random points; a tap
// pops it and gives one farm coin while the day's farm-coin pickups last (kept per device in
// LocalInfo). A popped bat gives nothing more and is gone two seconds later.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class ParticleSystem;
template <class T> class TypeBuilder;
}  // namespace engine

class bat : public engine::Component {
public:
    static void bind(engine::TypeBuilder<bat>& type);

    // Filled by app::linkLayers: the in-memory copy of the day's farm-coin budget that the
    // seasonal maker tests before it makes more bats.
    struct Neighbours {
        std::int32_t* Farm_CoinGet = nullptr;
    };
    static Neighbours neighbours;

    static constexpr float kHalfWidth = 15;
    static constexpr float kHalfHeight = 29;

    float MoveSpeed = 3;
    float Dis = 0;
    engine::Vector3 NextPos;
    engine::Vector3 Max_pos;
    engine::Vector3 Min_pos;
    engine::Ref<engine::GameObject> Bat;
    engine::Ref<engine::ParticleSystem> DieEffect;
    engine::Ref<engine::GameObject> farm_Coin;
    engine::Ref<engine::GameObject> InsGoldUI;
    bool Stop = false;
    bool Die = false;

    void Button_Click();

protected:
    void awake() override;
    void update() override;

private:
    void flyCoin();
};
