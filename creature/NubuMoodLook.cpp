/*
 * Start finds the body's sprite renderer and the s_elf_AI on "s_elf"; update then copies the
 * picture for the current mood into the renderer every frame, so a mood change needs no notice and
 * another picture set on this renderer is soon replaced.
 */
#include "creature/NubuMoodLook.h"

#include "creature/s_elf_AI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/InterfaceFields.h"

void NubuMoodLook::start() {
    sprite_ = getComponent<engine::SpriteRenderer>();
    if (engine::GameObject* creature = engine::GameObject::find("s_elf"))
        creature_ = creature->getComponent<s_elf_AI>();
}

void NubuMoodLook::update() {
    engine::SpriteRenderer* sprite = sprite_.get();
    const s_elf_AI* ai = creature_.get();
    if (!sprite || !ai) return;
    switch (ai->NowNubuMood) {
        case Nubu_Mood::None:
            // This None is the picture field, not the mood of the same name in the case label.
            sprite->sprite = None;
            break;
        case Nubu_Mood::Angly:
            sprite->sprite = Angly;
            break;
        case Nubu_Mood::Cry:
            sprite->sprite = Cry;
            break;
        case Nubu_Mood::Sleep:
            sprite->sprite = Sleep;
            break;
    }
}

void NubuMoodLook::bind(engine::TypeBuilder<NubuMoodLook>& type) {
    type.field("None", &NubuMoodLook::None)
        .field("Angly", &NubuMoodLook::Angly)
        .field("Cry", &NubuMoodLook::Cry)
        .field("Sleep", &NubuMoodLook::Sleep);
}
