/*
 * While its own sprite renderer is enabled, each frame switches off the two resting sprites held
 * by the s_elf_AI on "s_elf". It never switches them on again.
 */
#include "creature/ELFFoolproof.h"

#include "creature/s_elf_AI.h"
#include "engine/core/GameObject.h"
#include "engine/draw/SpriteRenderer.h"

void ELFFoolproof::awake() {
    Sprite = getComponent<engine::SpriteRenderer>();
    // Looked up once; update does nothing while this reference is empty.
    if (engine::GameObject* creature = engine::GameObject::find("s_elf")) elf_AI = creature->getComponent<s_elf_AI>();
}

void ELFFoolproof::update() {
    const engine::SpriteRenderer* own = Sprite.get();
    s_elf_AI* ai = elf_AI.get();
    if (!own || !own->enabled() || !ai) return;
    if (engine::SpriteRenderer* sit = ai->TSitSPrite.get()) sit->setEnabled(false);
    if (engine::SpriteRenderer* sleep = ai->TSleepSprite.get()) sleep->setEnabled(false);
}
