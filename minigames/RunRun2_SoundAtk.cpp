/*
 * Advances the wave one step each time Speed seconds have passed. While going, a step adds an
 * image and casts a ray as long as the wave; a hit on the player or too great a length switches
 * GetMode, after which each step takes one image away.
 */
#include "minigames/RunRun2_SoundAtk.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "minigames/RunRun2_PlayerControl.h"

namespace RunRun2 {

void SoundAtk::update() {
    if (Test) {
        Test = false;
        GetMode = Mode::Go;
    }
    // InsTime starts at 0, so the first step comes without waiting.
    if (engine::Time::time() <= InsTime) return;
    InsTime = static_cast<float>(engine::Time::time()) + Speed;
    engine::Transform* self = transform();
    if (GetMode == Mode::Back) {
        for (int i = self->childCount() - 1; i >= 0; --i) {
            engine::GameObject* image = self->child(i)->gameObject();
            // A destroyed image may still be listed as a child, so it is skipped to take exactly
            // one per step. Three images need three steps, and a fourth removes the wave.
            if (image->isBeingDestroyed()) continue;
            engine::destroy(image);
            return;
        }
        engine::destroy(gameObject());
        return;
    }
    engine::GameObject* templ = SoundImg.get();
    if (!templ) return;
    engine::GameObject* image = engine::instantiate(*templ, self);
    if (!image) return;
    image->setActive(true);
    // The new image is already counted: with IMG_Dis 2 the images sit at 2, 4, 6.
    image->transform()->setLocalPosition({IMG_Dis * static_cast<float>(self->childCount()), 0, 0});
    const engine::Vector3 from = self->position();
    const float reach = engine::Vector3::distance(from, image->transform()->position());
    engine::PhysicsSystem2D& physics = *engine::PhysicsSystem2D::current();
    for (const engine::RaycastHit2DInfo& hit :
         physics.raycastAll({from.x, from.y}, {-1, 0}, reach, physics.layerMask({"Default"}))) {
        engine::GameObject* g = hit.collider->gameObject();
        if (g->name() != "Player") continue;
        if (PlayerControl* player = g->getComponent<PlayerControl>()) player->GetSoundAtk(kDamage);
        // Turning back right after the hit keeps the growing wave from damaging the player again
        // at its next step.
        GetMode = Mode::Back;
        break;
    }
    if (reach > MaxDis) GetMode = Mode::Back;
}

void SoundAtk::bind(engine::TypeBuilder<SoundAtk>& type) {
    type.field("MaxDis", &SoundAtk::MaxDis)
        .field("IMG_Dis", &SoundAtk::IMG_Dis)
        .field("Speed", &SoundAtk::Speed)
        .field("SoundImg", &SoundAtk::SoundImg)
        .field("Test", &SoundAtk::Test);
}

}  // namespace RunRun2
