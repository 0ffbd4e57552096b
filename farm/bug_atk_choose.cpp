/*
 * Runs one defence roll as a small state machine driven by bug_atk. Random_atk stores the player's
 * side, draws the pest's and sets the deadline st_time; while bug_atk is true, update flickers the
 * indicators until that deadline and then calls settle once. settle shows the drawn side, applies
 * the result and hands over to the attack turn. The draw is made before the flicker starts, so the
 * flicker has no influence on the outcome.
 */
#include "farm/bug_atk_choose.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "farm/BattleNumbers.h"
#include "farm/battle_atk_power_set.h"
#include "farm/battle_bug_info.h"
#include "farm/battle_button_manager.h"
#include "farm/battlt_game_manager.h"
#include "state/HubContext.h"
#include "state/earth_sql_battle.h"

// Worked example: vitality 20, attack 50 and pest hit points 80 give (80 × 0.01 × 50) × 0.8 = 32.
// Vitality 100 gives 0, and a weakened pest hits proportionally less.
float bug_atk_choose::blowDamage(std::int32_t vitality, double attack, double pestHp) {
    return ((100 - vitality) * 0.01f * static_cast<float>(attack)) * (static_cast<float>(pestHp) * 0.01f);
}

void bug_atk_choose::start() {
    turns_ = HubContext::portOn<battle_button_manager>("button_manager");
    setup_ = HubContext::portOn<battlt_game_manager>("game_manager");
    pest_ = HubContext::portOn<battle_bug_info>("bug_info");
    gauge_ = HubContext::portOn<battle_atk_power_set>("UI_NubuAtk");
    leftOk_ = HubContext::portOn<engine::ParticleSystem>("l_choose_OK");
    rightOk_ = HubContext::portOn<engine::ParticleSystem>("r_choose_OK");
    damageText_ = HubContext::portOn<engine::Text>("nubu_dmg");
    // With fewer than two children the remaining refs stay null, which light and update test
    // before use.
    for (int side = 0; side < 2 && side < transform()->childCount(); ++side) {
        engine::GameObject* indicator = transform()->child(side)->gameObject();
        indicator_[side] = indicator->getComponent<engine::Image>();
        indicatorSound_[side] = indicator->getComponent<engine::AudioSource>();
        if (indicator->transform()->childCount() > 0)
            indicatorText_[side] = indicator->transform()->child(0)->gameObject()->getComponent<engine::Text>();
    }
    st_time = HubContext::clock() + stop_time;
    // Keeps the starting interval, since update lengthens spac_time during a roll and settle must
    // put it back.
    o_spac_time = spac_time;
}

void bug_atk_choose::Random_atk(int x) {
    L_R = HubContext::random().range(0, 2);
    nubu_def = x;
    st_time = HubContext::clock() + stop_time;
}

void bug_atk_choose::light(int side) {
    for (int i = 0; i < 2; ++i) {
        if (engine::Image* image = indicator_[i].get()) image->color = i == side ? yellow : blue;
        if (engine::Text* text = indicatorText_[i].get())
            text->color = i == side ? engine::Color::black() : engine::Color::white();
    }
}

void bug_atk_choose::update() {
    if (!bug_atk) return;
    // The interval grows by 0.1 s per second of flicker: from 0.05 s it reaches 0.25 s after 2 s,
    // which gives the slowing down.
    spac_time += 0.1f * static_cast<float>(engine::Time::deltaTime());
    const float now = HubContext::clock();
    if (now < st_time) {
        if (now > c_time) {
            c_time = now + spac_time;
            engine::Image* left = indicator_[0].get();
            // The left image's colour is the record of which side is lit: yellow means the right
            // one comes next. Blue and yellow must therefore differ for the light to alternate.
            const int side = left && left->color == yellow ? 1 : 0;
            light(side);
            if (engine::AudioSource* sound = indicatorSound_[side].get()) sound->play();
        }
        return;
    }
    settle();
}

void bug_atk_choose::settle() {
    // The flicker may have stopped on either side, so the drawn side is lit explicitly.
    light(L_R);
    if (engine::ParticleSystem* effect = (L_R == 1 ? rightOk_ : leftOk_).get()) {
        effect->simulate(0, true, true);
        effect->play();
    }
    // Cleared here so that update does not settle the same roll again on the next frame.
    bug_atk = false;
    battle_button_manager* turns = turns_.get();
    if (L_R == nubu_def) {
        if (turns) turns->def_button();
        const battlt_game_manager* setup = setup_.get();
        const battle_bug_info* pest = pest_.get();
        // Without the set-up or the pest the blow counts as 0, and the text still shows it.
        const float damage = setup && pest ? blowDamage(setup->mm_vit, pest->atk, pest->hp) : 0;
        earth_sql_battle::battle_elf_hp_reduce(damage);
        if (engine::Text* text = damageText_.get()) text->text = "-" + farm::tenthsText(damage);
        if (auto* bingo = HubContext::portOn<engine::AudioSource>("bingo"))
            bingo->invokeLater(
                [ref = engine::Ref<engine::AudioSource>(bingo)] {
                    // The sound's object may be gone when the delay ends, so the lambda holds a
                    // Ref and tests it again.
                    if (engine::AudioSource* s = ref.get()) s->play();
                },
                kBingoDelay);
    } else if (auto* strike = HubContext::portOn<engine::Animator>("def_ani")) {
        strike->setTrigger("fail");
    }
    // The next roll starts again at the original pace.
    spac_time = o_spac_time;
    if (turns) turns->GetTurn = battle_button_manager::Turn::ATK;
    if (battle_atk_power_set* gauge = gauge_.get()) gauge->PowChojoMove = true;
}

void bug_atk_choose::bind(engine::TypeBuilder<bug_atk_choose>& type) {
    type.field("spac_time", &bug_atk_choose::spac_time)
        .field("stop_time", &bug_atk_choose::stop_time)
        .field("blue", &bug_atk_choose::blue)
        .field("yellow", &bug_atk_choose::yellow)
        .method("Random_atk", &bug_atk_choose::Random_atk);
}
