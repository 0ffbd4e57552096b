/*
 * Keeps the pest's hit points on the screen and carries out its death. Start copies the figures
 * from battlt_game_manager, battle_ani_con lowers hp as blows land, and update redraws the bar and
 * watches for 0. On death the battle controls are hidden, and the large picture gives way to the
 * death picture if the pest has one.
 */
#include "farm/battle_bug_info.h"

#include <array>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "farm/BattleText.h"
#include "farm/battlt_game_manager.h"

namespace {

struct DiePlace {
    const char* code;
    float x, y;
};
// The rows must stay in the order of sb_pos, because diePosition turns a row index into the enum
// and bugDiePosSet turns it back.
constexpr std::array<DiePlace, 6> kDiePlaces{{{"b001", 4.34f, 8.86f},
                                              {"b002", 7, 10},
                                              {"b003", 3.07f, 11.58f},
                                              {"b004", 6.33f, 8.51f},
                                              {"b005", 4.57f, 7.62f},
                                              {"b006", 4.37f, 9.05f}}};
constexpr float kDieZ = 19;

battlt_game_manager* setUp() {
    engine::GameObject* g = engine::GameObject::find("game_manager");
    return g ? g->getComponent<battlt_game_manager>() : nullptr;
}

template <class T> T* on(const char* name) {
    engine::GameObject* g = engine::GameObject::find(name);
    return g ? g->getComponent<T>() : nullptr;
}

}  // namespace

// The values are copied once, so later changes of hp do not reach the manager's bug_hp_. Without a
// manager hp stays 0 and the first update takes the death path.
void battle_bug_info::start() {
    if (battlt_game_manager* game = setUp()) {
        atk = game->bug_atk_;
        hp = game->bug_hp_;
    }
    hpText = on<engine::Text>("bug_hp_text");
    hpImg = on<engine::Image>("bug_hp_img");
    bugAnimator = on<engine::Animator>("bug_1");
}

void battle_bug_info::update() {
    if (engine::Text* text = hpText.get()) text->text = farm::oneDecimal(hp) + "%";
    // Hit points are percentages: 45 fills 0.45 of the bar.
    if (engine::Image* bar = hpImg.get()) bar->fillAmount = static_cast<float>(hp * 0.01);
    if (hp > 0) return;
    hp = 0;
    if (engine::Animator* animator = bugAnimator.get()) animator->setTrigger("dead");
    // This object is among them, so the death is handled once.
    for (const char* name : {"bug_atk_img", "bug_info", "hp", "bug_hp", "nubu_info", "UI_NubuAtk", "UI_NubuDef"})
        if (engine::GameObject* g = engine::GameObject::find(name)) g->setActive(false);
    // If this object is made active again, the flag keeps the death picture from being placed
    // twice.
    if (die) return;
    die = true;
    battlt_game_manager* game = setUp();
    const std::string code = game ? game->sb_code : std::string();
    sb_pos pest{};
    if (diePosition(code, pest))
        bugDiePosSet(pest, code);
    else if (game && game->bugBoss)
        engine::destroy(game->bugBoss.get());
}

// Leaves pest untouched when it returns false; "b003" gives index 2.
bool battle_bug_info::diePosition(const std::string& code, sb_pos& pest) {
    for (std::size_t i = 0; i < kDiePlaces.size(); ++i) {
        if (code == kDiePlaces[i].code) {
            pest = static_cast<sb_pos>(i);
            return true;
        }
    }
    return false;
}

// sbCode picks the place and strsbCode the prefab, so both must mean the same pest.
void battle_bug_info::bugDiePosSet(sb_pos sbCode, const std::string& strsbCode) {
    battlt_game_manager* game = setUp();
    if (game && game->bugBoss) engine::destroy(game->bugBoss.get());
    const DiePlace& place = kDiePlaces[static_cast<std::size_t>(sbCode)];
    if (auto prefab = engine::Resources::load<engine::Prefab>("Bugs/" + strsbCode + "die"))
        engine::instantiate(*prefab, {place.x, place.y, kDieZ}, engine::Quaternion::identity());
}

void battle_bug_info::bind(engine::TypeBuilder<battle_bug_info>& type) {
    type.field("atk", &battle_bug_info::atk).field("hp", &battle_bug_info::hp);
}
