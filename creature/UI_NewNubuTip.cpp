/*
 * Fills a card from the Mascot it was given, then, on the button, flies a copy of the picture to
 * the farm creature and makes that creature visible again. Control runs from start() to
 * ButtonClick() to the routine NubuGOHome(), which destroys the card as its last act. Between
 * frames the routine relies on elf_obj, found once in start().
 */
#include "creature/UI_NewNubuTip.h"

#include <string>

#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "ui/Easing.h"
#include "ui/lerp_move_ani_public.h"

// The texts are written once, here, so setMascot() has to be called before the card starts; a
// later call changes no label.
void UI_NewNubuTip::start() {
    if (engine::Text* t = StyleName.get()) t->text = Mascot.sm_name;
    if (engine::Text* t = VIT.get()) t->text = "體質 " + std::to_string(Mascot.sm_vit);
    if (engine::Text* t = STR.get()) t->text = "體力" + Mascot.sm_str.toString();
    if (engine::Text* t = MP.get()) t->text = "魔力 " + std::to_string(Mascot.sm_mp);
    if (engine::Text* t = DESC.get()) t->text = "性格 " + Mascot.sm_style + "\n" + Mascot.sm_style_desc;
    elf_obj = engine::GameObject::find("elf_obj");
    invokeLater(
        [this] {
            if (engine::GameObject* picture = ani.get())
                if (auto* animator = picture->getComponent<engine::Animator>()) animator->setTrigger("go");
        },
        0.2);
}

void UI_NewNubuTip::update() {
    // Runs each frame while the card is up, so a starvation notice that appears later is removed
    // too.
    if (engine::GameObject* notice = engine::GameObject::find("DeadMessageByStarve(Clone)")) engine::destroy(notice);
}

void UI_NewNubuTip::ButtonClick() {
    // The routine destroys the picture and the card, so a second press must not start it again.
    if (closing_) return;
    closing_ = true;
    if (auto* slide = getComponent<lerp_move_ani_public>()) {
        slide->set_go_move();
        slide->UI_lv_judge();
    }
    startRoutine(NubuGOHome());
}

engine::Routine UI_NewNubuTip::NubuGOHome() {
    engine::GameObject* picture = ani.get();
    engine::GameObject* canvas = engine::GameObject::find("main_canvas");
    // The copy hangs on the canvas and not on the card, so the card's slide does not carry it
    // along. Without a canvas there is no flight, but the creature below is still shown.
    engine::Ref<engine::GameObject> copy =
        picture && canvas ? engine::instantiate(*picture, canvas->transform()) : nullptr;
    if (picture) engine::destroy(picture);
    // A running animator could overwrite the scale and position set by the loop.
    if (copy)
        if (auto* animator = copy->getComponent<engine::Animator>()) animator->setEnabled(false);
    const engine::Vector3 full{5, 5, 5};
    float d = 100;
    // d stays at its starting 100 until the copy has grown to nearly full size, so the loop cannot
    // end before the flight begins. Losing the copy or elf_obj also ends it.
    while (d > 0.1f && copy && elf_obj) {
        engine::Transform* t = copy->transform();
        t->setLocalScale(ui::easeToward(t->localScale(), full, 0.3f));
        if (engine::Vector3::distance(t->localScale(), full) < 0.15f) {
            t->setPosition(ui::easeToward(t->position(), elf_obj->transform()->position(), 0.3f));
            d = engine::Vector3::distance(t->position(), elf_obj->transform()->position());
        }
        co_await engine::nextFrame();
    }
    if (engine::GameObject* creature = engine::GameObject::find("s_elf"))
        if (auto* ai = creature->getComponent<s_elf_AI>()) {
            ai->UIFindNubu = false;
            // A resting pose whose sprite is missing falls through to the plain body, so the
            // creature does not stay hidden.
            if (ai->NubuStatus == Nubu_Status::Sleep && ai->TSleepSprite) {
                ai->TSleepSprite->setEnabled(true);
                ai->LoadWearing(ai->TSleepSprite.get());
            } else if (ai->NubuStatus == Nubu_Status::SitDown && ai->TSitSPrite) {
                ai->TSitSPrite->setEnabled(true);
                ai->LoadWearing(ai->TSitSPrite.get());
            } else if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d")) {
                if (auto* plain = body->getComponent<engine::SpriteRenderer>()) plain->setEnabled(true);
            }
        }
    if (copy) engine::destroy(copy.get());
    engine::destroy(gameObject());
}

void UI_NewNubuTip::bind(engine::TypeBuilder<UI_NewNubuTip>& type) {
    type.field("StyleName", &UI_NewNubuTip::StyleName)
        .field("VIT", &UI_NewNubuTip::VIT)
        .field("STR", &UI_NewNubuTip::STR)
        .field("MP", &UI_NewNubuTip::MP)
        .field("DESC", &UI_NewNubuTip::DESC)
        .field("ani", &UI_NewNubuTip::ani)
        .method("ButtonClick", &UI_NewNubuTip::ButtonClick);
}
