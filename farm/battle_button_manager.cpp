/*
 * Turns the player's button presses into battle state. An attack press stops the gauge, works out
 * the damage and starts the animation, whose later event in battle_ani_con takes pow_ from the
 * pest. A defence press hands the chosen side to bug_atk_choose, at most once until the next
 * attack. The remaining buttons trigger animators, load scenes or ask the finish menu for its
 * prizes.
 */
#include "farm/battle_button_manager.h"

#include "engine/animation/Animator.h"
#include "engine/core/MethodCall.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "farm/BattleNumbers.h"
#include "farm/battle_atk_power_set.h"
#include "farm/battlt_game_manager.h"
#include "farm/bug_atk_choose.h"
#include "shell/battle_goble_value.h"
#include "state/HubContext.h"

namespace {

void trigger(const char* object, const char* flag) {
    if (auto* animator = HubContext::portOn<engine::Animator>(object)) animator->setTrigger(flag);
}

}  // namespace

// Power 10, vitality 50, starting hit points 20 and level 10 give 10 × 10 × 0.5 × 0.8 × 1.1 = 44.
// Power 0 gives no damage, and the more hit points the pest starts with, the smaller the result.
float battle_button_manager::attackDamage(float power, std::int32_t vitality, double pestStartHp, std::int32_t level) {
    const float h0 = farm::roundedToTenth(pestStartHp);
    return power * 10 * (static_cast<float>(vitality) * 0.01f) * ((100 - h0) * 0.01f) *
           (static_cast<float>(level) * 0.01f + 1);
}

void battle_button_manager::start() {
    roll_ = HubContext::portOn<bug_atk_choose>("bug_atk_img");
    left_ = HubContext::portOn<engine::Image>("def_left");
    right_ = HubContext::portOn<engine::Image>("def_right");
    if (engine::GameObject* button = take_button.get()) button->setActive(false);
}

// The gauge is stopped before its value is read, so the strike uses the step at which the marker
// stays. A missing gauge or game_manager leaves the damage at 0, yet the turn still passes.
void battle_button_manager::atk_button() {
    float power = 0;
    if (auto* gauge = HubContext::portOn<battle_atk_power_set>("UI_NubuAtk")) {
        gauge->PowChojoMove = false;
        power = gauge->GetPow;
    }
    float damage = 0;
    // bug_hp_ is the pest's starting value, not the current one in battle_bug_info, so equal
    // strikes do equal damage throughout the battle.
    if (auto* setup = HubContext::portOn<battlt_game_manager>("game_manager"))
        damage = attackDamage(power, setup->mm_vit, setup->bug_hp_, setup->mm_level);
    if (auto* shown = HubContext::portOn<engine::Text>("bug_damage")) shown->text = "-" + farm::tenthsText(damage);
    // pow_ must be set before the animation is triggered, since the blow's event reads it.
    pow_ = farm::roundedToTenth(damage);
    // Opens the choice of side again for the coming defence turn.
    def_ok = false;
    trigger("battle_ani", "elf_atk");
    GetTurn = Turn::DEF;
    // Counts attacks only; battle_ani_con compares it with kLastAttack.
    ++TotalTurn;
}

// Two locks guard the choice: bug_atk on the roll and def_ok here. A second press, left or right,
// finds them set and changes nothing, so nubu_l_r keeps the first side.
void battle_button_manager::chooseSide(std::int32_t side) {
    bug_atk_choose* roll = roll_.get();
    if (!roll || roll->bug_atk || def_ok) return;
    roll->bug_atk = true;
    roll->Random_atk(side);
    nubu_l_r = side;
    if (engine::Image* pressed = (side == 0 ? left_ : right_).get()) pressed->color = pushColor;
    def_ok = true;
}

void battle_button_manager::def_button() { trigger("def_ani", "go"); }

void battle_button_manager::WinAndGet() { engine::SceneManager::loadScene(battle_goble_value::scene_int); }

void battle_button_manager::back_scence() { engine::SceneManager::loadScene(kBackScene); }

void battle_button_manager::GoToFinish() {
    trigger("finish_menu", "go");
    // The method is called by its name, so this string must match the one on the receiving object.
    if (engine::GameObject* menu = engine::GameObject::find("finish_manager"))
        engine::sendMessage(*menu, "finish_prop_get");
}

void battle_button_manager::bind(engine::TypeBuilder<battle_button_manager>& type) {
    type.field("GetTurn", &battle_button_manager::GetTurn)
        .field("TotalTurn", &battle_button_manager::TotalTurn)
        .field("take_button", &battle_button_manager::take_button)
        .field("pushColor", &battle_button_manager::pushColor)
        .method("atk_button", &battle_button_manager::atk_button)
        .method("def_left", &battle_button_manager::def_left)
        .method("def_right", &battle_button_manager::def_right)
        .method("def_button", &battle_button_manager::def_button)
        .method("WinAndGet", &battle_button_manager::WinAndGet)
        .method("back_scence", &battle_button_manager::back_scence)
        .method("GoToFinish", &battle_button_manager::GoToFinish);
}
