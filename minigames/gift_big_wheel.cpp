/*
 * Turns the wheel each frame from the power it reads off gift_rota: in proportion to it at first,
 * then at a fixed rate once rota_ok is set. Setting slow starts the end phase, in which the wheel
 * reverses inside a narrow range of angles, throws a capsule and fades to rest. Two sound timers
 * run alongside while it moves.
 */
#include "minigames/gift_big_wheel.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/gift_rota.h"
#include "minigames/WheelSounds.h"

namespace {

float now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void gift_big_wheel::start() {
    if (engine::GameObject* manager = engine::GameObject::find("gift_manager"))
        gift_Rota = manager->getComponent<gift_rota>();
    audio = getComponent<engine::AudioSource>();
    if (engine::GameObject* second = engine::GameObject::find("audio_pipon"))
        audio_2 = second->getComponent<engine::AudioSource>();
}

void gift_big_wheel::turn(float degrees) {
    const engine::Vector3 e = transform()->localEulerAngles();
    transform()->setLocalEulerAngles({e.x, e.y, e.z + degrees});
}

void gift_big_wheel::throwCapsule() {
    const gift_rota* rota = gift_Rota.get();
    if (!rota || !rota->Capsule) return;
    engine::GameObject* capsule = engine::instantiate(*rota->Capsule, transform()->position(),
                                                      engine::Quaternion::identity(), transform()->parent());
    if (!capsule) return;
    capsule->setActive(true);
    capsule->transform()->setLocalPosition({0, 0, 0});
    capsule->transform()->setLocalScale({0.45f, 0.45f, 1});
    if (auto* body = capsule->getComponent<engine::Rigidbody2D>())
        body->addForce({L_R > 0 ? -80.0f : -50.0f, 0}, engine::ForceMode2D::Impulse);
}

void gift_big_wheel::update() {
    const gift_rota* rota = gift_Rota.get();
    if (!rota) return;
    pow = rota->power;
    if (!rota->rota_ok) {
        turn(speed * pow);
    } else {
        // auto_rota latches the direction: L_R is taken once from the sign of the power and no
        // longer follows it as it decays. With l_speed 20 and speed 0.5 the wheel then turns 10
        // degrees per frame.
        if (!auto_rota && pow != 0) {
            L_R = pow < 0 ? -l_speed : l_speed;
            auto_rota = true;
        }
        turn(speed * L_R);
    }
    if (slow) {
        const float z = transform()->localEulerAngles().z;
        if (z > 350 && z < 359) {
            // The reversal comes before the throw, so throwCapsule() sees the new sign: a wheel
            // arriving with L_R at 20 leaves with -0.5 and pushes with -50. Clearing slow keeps it
            // to one capsule.
            L_R = L_R > 0 ? -0.5f : 0.5f;
            slow = false;
            slow_2 = true;
            throwCapsule();
        }
    }
    if (slow_2) {
        const float step = 0.7f * static_cast<float>(engine::Time::deltaTime());
        // Stopping at 0 on either side keeps a long frame from reversing the wheel again. From
        // 0.5, at 0.7 per second, L_R drops below 0.1 after about 0.57 s and is then set to rest.
        L_R = L_R > 0 ? std::max(L_R - step, 0.0f) : std::min(L_R + step, 0.0f);
        if (std::fabs(L_R) < 0.1f) L_R = 0;
    }
    const bool moving = (L_R != 0 || pow != 0) && !slow_2;
    if (moving && now() > audio_time) {
        if (minigames::wheelSoundsOn()) minigames::playIf(audio.get());
        audio_time = now() + 0.4f;
    }
    if (moving && now() > audio_time_2) {
        if (minigames::wheelSoundsOn()) minigames::playIf(audio_2.get());
        // Counted from the first timer's next due time, which keeps the second sound about 0.3 s
        // behind the first: after both play at t, they fall due at t + 0.4 and t + 0.7, then at t
        // + 0.8 and t + 1.1.
        audio_time_2 = audio_time + 0.3f;
    }
}

void gift_big_wheel::bind(engine::TypeBuilder<gift_big_wheel>& type) {
    type.field("speed", &gift_big_wheel::speed)
        .field("l_speed", &gift_big_wheel::l_speed)
        .field("auto_rota", &gift_big_wheel::auto_rota)
        .field("slow", &gift_big_wheel::slow)
        .field("slow_2", &gift_big_wheel::slow_2);
}
