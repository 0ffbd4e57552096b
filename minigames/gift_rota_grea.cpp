/*
 * Reads the power from gift_rota each frame, adds it times speed to the gear's z angle, and
 * restarts a sound timer whose wait comes from the same power. Without a gift_rota the gear stands
 * still.
 */
#include "minigames/gift_rota_grea.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "minigames/gift_rota.h"
#include "minigames/WheelSounds.h"

void gift_rota_grea::start() {
    if (engine::GameObject* manager = engine::GameObject::find("gift_manager"))
        gift_Rota = manager->getComponent<gift_rota>();
    audio = getComponent<engine::AudioSource>();
}

void gift_rota_grea::update() {
    const gift_rota* rota = gift_Rota.get();
    if (!rota) return;
    pow = rota->power;
    const engine::Vector3 e = transform()->localEulerAngles();
    transform()->setLocalEulerAngles({e.x, e.y, e.z + speed * pow});
    const auto now = static_cast<float>(engine::Time::time());
    if (pow != 0 && now > time && audio) {
        if (minigames::wheelSoundsOn()) audio->play();
        // With the defaults a power of 10 in either direction gives 0.5 - 0.2 = 0.3 s; at 30 the
        // result is -0.1, and a negative wait is replaced with 0.1 s.
        const float wait = m_wait - std::fabs(pow) * audio_t;
        time = now + (wait < 0 ? 0.1f : wait);
    }
}

void gift_rota_grea::bind(engine::TypeBuilder<gift_rota_grea>& type) {
    type.field("speed", &gift_rota_grea::speed)
        .field("m_wait", &gift_rota_grea::m_wait)
        .field("audio_t", &gift_rota_grea::audio_t);
}
