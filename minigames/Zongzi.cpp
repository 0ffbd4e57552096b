/*
 * Holds the object at its starting position every frame, so physics can turn it but not carry it
 * off, while a click adds a random torque and opens a panel after a delay.
 */
#include "minigames/Zongzi.h"

#include "engine/core/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"

void Zongzi::start() {
    if (!rigidbody2D.get()) rigidbody2D = getComponent<engine::Rigidbody2D>();
    pos = transform()->position();
    const DateTime now = HubContext::now();
    gameObject()->setActive(now > DateTime(2020, 6, 25) && now < DateTime(2020, 6, 28));
}

void Zongzi::update() { transform()->setPosition(pos); }

void Zongzi::Click() {
    int turn = 0;
    // Zero is drawn again because it would give no torque; with moverota at 50 the torque is -100,
    // -50 or 50.
    while (turn == 0) {
        turn = HubContext::random().rangeInclusive(-2, 1);
        engine::Log::debug("Zongzi ", turn);
    }
    if (engine::Rigidbody2D* body = rigidbody2D.get()) body->addTorque(moverota * static_cast<float>(turn));
    // Every click adds torque, but Open holds back a second panel until InsUI() has shown the
    // first.
    if (Open) return;
    Open = true;
    startRoutine(InsUI());
}

engine::Routine Zongzi::InsUI() {
    co_await engine::waitSeconds(kPanelDelay);
    earth_sql::InsUI(kPanel, true);
    Open = false;
}

void Zongzi::bind(engine::TypeBuilder<Zongzi>& type) {
    type.field("rigidbody2D", &Zongzi::rigidbody2D)
        .field("moverota", &Zongzi::moverota)
        .method("Click", &Zongzi::Click);
}
