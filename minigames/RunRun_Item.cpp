/*
 * Looks up its target on awake and then idles until Move is set from outside. From then on update
 * closes in on the target each frame, and on arrival it leaves the effect and destroys its own
 * object.
 */
#include "minigames/RunRun_Item.h"

#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace RunRun {

void Item::awake() { MoveTraget = engine::GameObject::find(ItenName); }

void Item::start() {
    // Items of one piece start their animation at different moments.
    if (getComponent<engine::Animation>()) startRoutine(playLater(engine::Random::shared().range(0.0f, 2.5f)));
}

engine::Routine Item::playLater(float seconds) {
    co_await engine::waitSeconds(seconds);
    // The component is fetched again, since it may have gone during the wait.
    if (engine::Animation* animation = getComponent<engine::Animation>()) animation->play("");
}

void Item::update() {
    engine::GameObject* target = MoveTraget.get();
    // The last check keeps an item already marked for removal from arriving twice and showing a
    // second effect.
    if (!Move || !target || gameObject()->isBeingDestroyed()) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 to = target->transform()->position();
    // From 10 units away the rest shrinks to 7, 4.9, 3.4 and so on, and falls below kArrival in
    // the seventh frame.
    const engine::Vector3 now = here + (to - here) * kFlight;
    transform()->setPosition(now);
    if (engine::Vector3::distance(to, now) >= kArrival) return;
    if (engine::GameObject* effect = Effect.get()) {
        if (engine::GameObject* shown = engine::instantiate(*effect, now, engine::Quaternion::identity())) {
            shown->setActive(true);
            engine::destroy(shown, 3);
        }
    }
    engine::destroy(gameObject());
}

void Item::bind(engine::TypeBuilder<Item>& type) {
    type.field("ItenName", &Item::ItenName).field("Move", &Item::Move).field("Effect", &Item::Effect);
}

}  // namespace RunRun
