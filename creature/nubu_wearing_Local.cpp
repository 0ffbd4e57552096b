/*
 * Keeps a sign in step with the rest sprite it hangs under and with the stock held by the main
 * sign, using nubu_warning::wanting so that both follow one rule.
 */
#include "creature/nubu_wearing_Local.h"

#include "creature/WarningPanel.h"
#include "creature/nubu_warning.h"
#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"

void nubu_wearing_Local::start() {
    if (engine::GameObject* sign = engine::GameObject::find("nubu_wearing")) nubu_ = sign->getComponent<nubu_warning>();
    own_sprr = getComponent<engine::SpriteRenderer>();
    // s_elf_AI::LoadWearing creates the sign as a child of the rest sprite, so the parent is the
    // sprite to watch.
    if (engine::Transform* parent = transform()->parent())
        RestSpr = parent->gameObject()->getComponent<engine::SpriteRenderer>();
}

void nubu_wearing_Local::update() {
    const engine::SpriteRenderer* rest = RestSpr.get();
    // The sign must go with its sprite: LoadWearing makes a new one each time the creature
    // settles, and an old one left behind would show beside it.
    if (!rest || !rest->enabled()) {
        engine::destroy(gameObject());
        return;
    }
    const nubu_warning* sign = nubu_.get();
    const bool shown = sign && sign->wanting();
    if (engine::SpriteRenderer* own = own_sprr.get()) own->setEnabled(shown);
    if (engine::Image* image = touch.get()) image->setEnabled(shown);
}

void nubu_wearing_Local::touchJudge() { creature::openWarningPanel(nubu_.get()); }

void nubu_wearing_Local::bind(engine::TypeBuilder<nubu_wearing_Local>& type) {
    type.field("touch", &nubu_wearing_Local::touch).method("touchJudge", &nubu_wearing_Local::touchJudge);
}
