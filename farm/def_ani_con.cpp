/*
 * Offers the steps of a strike as small methods registered by name: effects, sounds, music,
 * buttons and the creature's hit points. Most pass straight on to the shared battle helpers or
 * look up a scene object by name. The longer path is update_nubu_hp, which draws
 * earth_sql::nubu_hp and, when it has run out, records the death and starts insFailUI to show the
 * defeat panel.
 */
#include "farm/def_ani_con.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/BattleScene.h"
#include "farm/BattleText.h"
#include "farm/battle_fail_manager.h"
#include "model/Member_Mascot.h"
#include "model/QelShare.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "ui/SceneObjects.h"

namespace {

// Looks the object up on each call and gives null when the object or the component is absent; the
// callers then skip that part.
template <class T> T* on(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

}  // namespace

void def_ani_con::start() {
    // The bound effects are stopped at the start so that they are seen only when a play_ method
    // replays them.
    for (auto* effect : {camacama.get(), ca.get(), ca_bug.get(), bug_blood.get(), ca_bugFail.get()})
        farm::battle::stop(effect);
}

void def_ani_con::play_camacamaca() { farm::battle::replay(camacama.get()); }
void def_ani_con::play_ca() { farm::battle::replay(ca.get()); }
void def_ani_con::play_ca_bug() { farm::battle::replay(ca_bug.get()); }
void def_ani_con::play_ca_bugFail() { farm::battle::replay(ca_bugFail.get()); }
void def_ani_con::play_bug_blood() { farm::battle::replay(bug_blood.get()); }
void def_ani_con::bug_atk() { ui::playSceneAudio("bug_atk"); }
void def_ani_con::nubu_hit_() { ui::playSceneAudio("nubu_hit"); }
void def_ani_con::nubu_no_hit_() { ui::playSceneAudio("nubu_nohit"); }
// Switches the battle music off, and music_play switches it on again.
void def_ani_con::music_parse() { farm::battle::music(false); }
void def_ani_con::music_play() { farm::battle::music(true); }
void def_ani_con::button_change() { farm::battle::button_change(); }

// Gives both side buttons the same blue and a white label again. A missing button is skipped
// without affecting the other.
void def_ani_con::bug_button_color_back() {
    for (const char* side : {"bug_left", "bug_right"}) {
        engine::GameObject* button = engine::GameObject::find(side);
        if (!button) continue;
        if (auto* image = button->getComponent<engine::Image>()) image->color = engine::Color::fromBytes(38, 105, 157);
        engine::Transform* t = button->transform();
        if (t->childCount() > 0)
            if (auto* label = t->child(0)->gameObject()->getComponent<engine::Text>())
                label->color = engine::Color::white();
    }
}

// The text takes the percentage and the bar its hundredth: 45.5 reads 45.5% and fills 0.455.
void def_ani_con::show_nubu_hp() {
    if (auto* text = on<engine::Text>("hp_text")) text->text = farm::oneDecimal(earth_sql::nubu_hp) + "%";
    if (auto* bar = on<engine::Image>("hp_img")) bar->fillAmount = earth_sql::nubu_hp * 0.01f;
}

void def_ani_con::update_nubu_hp() {
    show_nubu_hp();
    if (earth_sql::nubu_hp > 0) return;
    earth_sql::nubu_hp = 0;
    // An mm_dead_time still equal to DefaultTime marks a living creature.
    const Member_Mascot* creature = HubContext::creature();
    // A creature falls once: later refreshes of the bar find it dead already.
    if (creature && creature->mm_dead_time != QelShare::DefaultTime) return;
    // The death is recorded before the routine's half-second wait, not after it, so a refresh of
    // the bar during the wait does not have to rely on the panel being up.
    earth_sql_creature::NubuKilledByBug();
    startRoutine(insFailUI());
}

engine::Routine def_ani_con::insFailUI() {
    co_await engine::waitSeconds(0.5);
    engine::GameObject* panel = farm::battle::showFailPanel();
    auto* loss = panel ? panel->getComponentInChildren<battle_fail_manager>(true) : nullptr;
    // Without a battle_fail_manager in the panel, it stays open with its own text and picture.
    if (!loss) co_return;
    // The panel is shared with other defeats, so its text and picture are replaced here for the
    // creature's death.
    if (engine::Text* text = loss->failText.get()) text->text = "努嚕光榮戰死";
    if (engine::Image* nubu = loss->nubu.get()) {
        nubu->sprite = engine::SpriteLoader::load("img/anglenubu");
        // The replacement picture gets its own place, 26.5 units below its parent's origin.
        nubu->transform()->setLocalPosition({0, -26.5f, 0});
    }
}

// Only starts the field's animation; no fruit is counted here.
void def_ani_con::bug_get_fruit() {
    if (auto* field = on<engine::Animator>("NOTIAN_V3")) field->setTrigger("get_fruit");
}

// The strings are the keys by which fields and methods are found, so changing one breaks whatever
// refers to it by name. Note that play_camacamaca replays the field camacama.
void def_ani_con::bind(engine::TypeBuilder<def_ani_con>& type) {
    type.field("camacama", &def_ani_con::camacama)
        .field("ca", &def_ani_con::ca)
        .field("ca_bug", &def_ani_con::ca_bug)
        .field("bug_blood", &def_ani_con::bug_blood)
        .field("ca_bugFail", &def_ani_con::ca_bugFail)
        .method("play_camacamaca", &def_ani_con::play_camacamaca)
        .method("play_ca", &def_ani_con::play_ca)
        .method("play_ca_bug", &def_ani_con::play_ca_bug)
        .method("play_ca_bugFail", &def_ani_con::play_ca_bugFail)
        .method("play_bug_blood", &def_ani_con::play_bug_blood)
        .method("bug_atk", &def_ani_con::bug_atk)
        .method("nubu_hit_", &def_ani_con::nubu_hit_)
        .method("nubu_no_hit_", &def_ani_con::nubu_no_hit_)
        .method("music_parse", &def_ani_con::music_parse)
        .method("music_play", &def_ani_con::music_play)
        .method("button_change", &def_ani_con::button_change)
        .method("bug_button_color_back", &def_ani_con::bug_button_color_back)
        .method("update_nubu_hp", &def_ani_con::update_nubu_hp)
        .method("bug_get_fruit", &def_ani_con::bug_get_fruit);
}
