/*
 * Gathers the sit-spot sprites once in awake, then repaints them whenever ChangeSkin reports a
 * skin code, while update watches the creature's health separately.
 */
#include "creature/RestPosClub.h"

#include "creature/NuruSkinChange.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"

void RestPosClub::awake() {
    for (engine::Transform* child : transform()->children())
        if (child->gameObject()->name().find("SitPos") != std::string::npos)
            if (auto* sprite = child->gameObject()->getComponent<engine::SpriteRenderer>()) Sit.emplace_back(sprite);
    listener_ = NuruSkinChange::ChangeSkin.addListener([this](const std::string& code) { SkinChange(code); });
}

// The listener captures this, so it must be removed here, or a later skin change would call into a
// destroyed component.
void RestPosClub::onDestroy() { NuruSkinChange::ChangeSkin.removeListener(listener_); }

void RestPosClub::SkinChange(const std::string& code) {
    const engine::SpritePtr seated = engine::Resources::load<engine::Sprite>("Nuru_Skin/" + code + "_sit");
    for (const engine::Ref<engine::SpriteRenderer>& sit : Sit)
        if (engine::SpriteRenderer* sprite = sit.get()) sprite->sprite = seated;
}

// With no creature nothing changes. At zero health or below, the sprites of all direct children
// are disabled, not just those in Sit; SkinChange swaps pictures without touching that flag.
void RestPosClub::update() {
    const Member_Mascot* m = HubContext::creature();
    if (!m || m->mm_hp > Decimal()) return;
    for (engine::Transform* child : transform()->children())
        if (auto* sprite = child->gameObject()->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(false);
}

void RestPosClub::bind(engine::TypeBuilder<RestPosClub>& type) { type.method("SkinChange", &RestPosClub::SkinChange); }
