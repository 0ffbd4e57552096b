/*
 * Plays a picked-up item's flight into the creature. Awake looks up the scene objects and stamps
 * two deadlines; update waits for the first, then eases scale and position every frame, and
 * destroys the object at the second. Hiding doubles as the record that arrival was already
 * handled, so the object can linger hidden without calling out again.
 */
#include "ui/prop_move_elf.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "state/HubContext.h"

namespace {

constexpr float kLifeSeconds = 10;
constexpr float kWaitSeconds = 0.5f;
// Compared with the distance between two scale vectors, not with a size. An item (target 5)
// starting at scale 1 is about 5.7 away and flies at once; a seed (target 40) starts about 55 away
// and needs six easing steps first.
constexpr float kNearSize = 15;
constexpr float kArrived = 0.1f;

}  // namespace

void prop_move_elf::awake() {
    sprr = getComponent<engine::SpriteRenderer>();
    elf_obj = engine::GameObject::find("elf_obj");
    big_head = engine::GameObject::find("head_pos");
    const float now = HubContext::clock();
    time = now + kLifeSeconds;
    time_2 = now + kWaitSeconds;
    if (engine::GameObject* creature = elf_obj.get()) elf_obj_ani = creature->getComponent<engine::Animator>();
}

// The picture is a sprite, or an image when it flies over the interface.
bool prop_move_elf::shown() const {
    if (const engine::SpriteRenderer* s = sprr.get()) return s->enabled();
    if (const auto* image = getComponent<engine::Image>()) return image->enabled();
    return false;
}

void prop_move_elf::hide() {
    if (engine::SpriteRenderer* s = sprr.get()) s->setEnabled(false);
    if (auto* image = getComponent<engine::Image>()) image->setEnabled(false);
}

void prop_move_elf::update() {
    const float now = HubContext::clock();
    if (now > time_2) {
        engine::Transform* t = transform();
        const float size = isSeed ? 40.0f : 5.0f;
        const engine::Vector3 target{size, size, 1};
        const engine::Vector3 scale = t->localScale();
        t->setLocalScale(scale + (target - scale) * 0.2f);
        // Any other slot has no goal: the picture only scales until its lifetime ends.
        engine::GameObject* goal = save_localpos == 0 ? elf_obj.get() : save_localpos == 1 ? big_head.get() : nullptr;
        if (goal) {
            const engine::Vector3 to = goal->transform()->position();
            if (engine::Vector3::distance(t->localScale(), target) < kNearSize)
                t->setPosition(t->position() + (to - t->position()) * 0.1f);
            // Without the shown() test the sound and trigger would repeat each frame until the
            // object is destroyed.
            if (engine::Vector3::distance(t->position(), to) < kArrived && shown()) {
                hide();
                // The voice is the creature's even when the goal is its head.
                if (engine::GameObject* creature = elf_obj.get())
                    if (auto* voice = creature->getComponent<engine::AudioSource>()) voice->play();
                if (save_localpos == 0)
                    if (engine::Animator* jump = elf_obj_ani.get()) jump->setTrigger("go");
            }
        }
    }
    if (now > time) engine::destroy(gameObject());
}

void prop_move_elf::bind(engine::TypeBuilder<prop_move_elf>& type) {
    type.field("save_localpos", &prop_move_elf::save_localpos)
        .field("isSeed", &prop_move_elf::isSeed)
        .field("time", &prop_move_elf::time)
        .field("time_2", &prop_move_elf::time_2);
}
