/*
 * Does its work once and then just spins: start() applies one random impulse, draws a spin rate
 * and schedules the removal, and update() turns the piece each frame.
 */
#include "farm/farm_coin_transaction.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "state/HubContext.h"

void farm_coin_transaction::start() {
    engine::Random& random = HubContext::random();
    if (!GetRigidbody) GetRigidbody = getComponent<engine::Rigidbody2D>();
    // push scales both axes and defaults to 0, so the piece gets an impulse only if its data sets
    // this field.
    const float x = random.range(MinX, MaxX) * push;
    const float y = random.range(MinY, MaxY) * push;
    if (engine::Rigidbody2D* body = GetRigidbody.get()) body->addForce({x, y}, engine::ForceMode2D::Impulse);
    speed = random.range(800.0f, 1000.0f);
    engine::destroy(gameObject(), 5);
}

void farm_coin_transaction::update() {
    engine::Vector3 angles = transform()->localEulerAngles();
    // Scaled by frame time to keep the rate independent of frame rate: 900 degrees per second over
    // 0.02 s turns it 18 degrees.
    angles.y += speed * static_cast<float>(engine::Time::deltaTime());
    transform()->setLocalEulerAngles(angles);
}

void farm_coin_transaction::bind(engine::TypeBuilder<farm_coin_transaction>& type) {
    type.field("MinX", &farm_coin_transaction::MinX)
        .field("MaxX", &farm_coin_transaction::MaxX)
        .field("MinY", &farm_coin_transaction::MinY)
        .field("MaxY", &farm_coin_transaction::MaxY)
        .field("push", &farm_coin_transaction::push)
        .field("GetRigidbody", &farm_coin_transaction::GetRigidbody);
}
