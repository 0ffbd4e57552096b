/*
 * Sets the text's visibility a single time, from a routine that reads the outing tag and the
 * creature's health after a short wait.
 */
#include "creature/nubu_talk_judge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "state/HubContext.h"

void nubu_talk_judge::start() {
    text = getComponent<engine::Text>();
    startRoutine(CheckText());
}

engine::Routine nubu_talk_judge::CheckText() {
    co_await engine::waitSeconds(0.2);
    const engine::GameObject* tag = OutTag.get();
    const Member_Mascot* m = HubContext::creature();
    // A missing tag counts as the creature being at home; a missing creature record hides the
    // text.
    if (engine::Text* t = text.get()) t->setEnabled((!tag || !tag->activeSelf()) && m && m->mm_hp > Decimal());
}

void nubu_talk_judge::bind(engine::TypeBuilder<nubu_talk_judge>& type) {
    type.field("OutTag", &nubu_talk_judge::OutTag);
}
