/*
 * Sets up the number's whole life in awake: it is hung on the player, given its two tweens and
 * scheduled for removal.
 */
#include "minigames/RunRun2_PlayerDMG.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"

namespace RunRun2 {

void PlayerDMG::awake() {
    text = getComponentInChildren<engine::Text>(true);
    engine::Transform* self = transform();
    if (engine::GameObject* player = engine::GameObject::find("Player")) {
        self->setParent(player->transform(), false);
        self->setLocalPosition({0, 5.41f, 0});
    }
    engine::TweenSystem& tweens = *engine::TweenSystem::current();
    // The target is taken after parenting, so the number climbs from 5.41 to 10.41 above the
    // player.
    tweens.moveLocal(*self, self->localPosition() + engine::Vector3{0, 5, 0}, 1.5f);
    if (engine::Text* t = text.get())
        tweens.started().fade(
            *t, [t] { return t->color; }, [t](engine::Color c) { t->color = c; }, 0, 1.5f);
    // Outlasts the 1.5 s fade, whose callbacks hold a plain pointer to the text.
    engine::destroy(gameObject(), 3);
}

void PlayerDMG::bind(engine::TypeBuilder<PlayerDMG>&) {}

}  // namespace RunRun2
