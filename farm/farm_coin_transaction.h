#pragma once
// farm_coin_transaction: a coin piece that bursts out when fruit is sold: one push upward,
// a fast spin about its vertical axis, gone after 5 s.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
template <class T> class TypeBuilder;
}

class farm_coin_transaction : public engine::Component {
public:
    static void bind(engine::TypeBuilder<farm_coin_transaction>& type);

    float MinX = -0.2f;
    float MaxX = 0.2f;
    float MinY = 1;
    float MaxY = 1.5f;
    float push = 0;
    // Degrees per second.
    float speed = 0;
    engine::Ref<engine::Rigidbody2D> GetRigidbody;

protected:
    void start() override;
    void update() override;
};
