/*
 * Runs the farm scene's daily spin and its scene changes. Start stores the scene's index and name
 * in battle_goble_value, then looks up the sparkle image and the current farm's position in the
 * farm list. Each frame the sparkle is switched by two tests, not spun today and something
 * planted; the spin button applies the same tests but answers a failed one with a message. Both
 * read the shared lists of earth_sql directly, so a change there shows without any further call.
 */
#include "shell/scenes_change.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "shell/battle_goble_value.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_battle.h"
#include "ui/SceneObjects.h"
#include "ui/ui_message_manager.h"

namespace {

// Calendar days are compared, not elapsed hours: a spin at 23:59 allows the next one a minute
// later.
bool spunToday(const Member_Farm& farm) { return farm.mf_gift_time.date() == HubContext::now().date(); }

bool currentFarmPlanted() {
    return std::any_of(earth_sql::pubMemberFarmLand.begin(), earth_sql::pubMemberFarmLand.end(),
                       [](const Member_Farm_Land& plot) {
                           // Plots of all farms share one list, so the farm id must match too; an
                           // empty seed code means nothing is planted.
                           return plot.mf_gu_id.toString() == earth_sql::mf_gu_id && !plot.mfl_seed_code.empty();
                       });
}

void refuse(const char* text) {
    engine::GameObject* box = engine::GameObject::find("ui_message_manager");
    auto* manager = box ? box->getComponent<ui_message_manager>() : nullptr;
    if (!manager) {
        engine::Log::error("daily spin: no scene message box for ", text);
        return;
    }
    manager->setMessageText(text);
    manager->setCancel(false);
    manager->call_message();
}

}  // namespace

void scenes_change::start() {
    battle_goble_value::scene_int = engine::SceneManager::activeIndex();
    battle_goble_value::scene_name = engine::SceneManager::activeName();
    audio = gameObject()->getComponent<engine::AudioSource>();
    if (engine::GameObject* sparkle = engine::GameObject::find("EasterEggEffect"))
        EasterEgg = sparkle->getComponent<engine::Image>();
    const auto& farms = earth_sql::pubMemberFarm;
    for (std::size_t i = 0; i < farms.size(); ++i) {
        if (farms[i].gu_id.toString() == earth_sql::mf_gu_id) {
            FarmCount = static_cast<std::int32_t>(i);
            break;
        }
    }
}

void scenes_change::CheckEasterEgg() {
    engine::Image* sparkle = EasterEgg.get();
    if (!sparkle) return;
    const auto& farms = earth_sql::pubMemberFarm;
    // FarmCount was found once in start, so the bounds are tested again here in case the list is
    // empty or has become shorter.
    const bool due = FarmCount >= 0 && static_cast<std::size_t>(FarmCount) < farms.size() &&
                     !spunToday(farms[static_cast<std::size_t>(FarmCount)]) && currentFarmPlanted();
    if (sparkle->enabled() != due) sparkle->setEnabled(due);
}

void scenes_change::every_gift_ani() {
    // The sound and the button animation come before the tests, so a refused press gets them too.
    ui::playSceneAudio("audio_open");
    if (engine::Animator* animator = ani_b.get()) animator->setTrigger("go");
    const Member_Farm* farm = HubContext::currentFarm();
    if (!farm) {
        engine::Log::error("daily spin: the scene has no current farm");
        return;
    }
    if (spunToday(*farm)) return refuse(kSpunToday);
    if (!currentFarmPlanted()) return refuse(kNothingPlanted);
    openSpinPanel();
}

void scenes_change::GiftTest() { openSpinPanel(); }

void scenes_change::openSpinPanel() {
    engine::GameObject* panel = earth_sql::InsUI(kSpinPanel, true);
    if (!panel) return;
    engine::Transform* wheel = panel->transform()->find("everyday_gift");
    auto* animator = wheel ? wheel->gameObject()->getComponent<engine::Animator>() : nullptr;
    // The trigger is sent only while the animator rests in "New State", so a wheel already under
    // way is not set off again.
    if (animator && animator->isInState("New State")) animator->setTrigger("go");
}

void scenes_change::scale_12() { startRoutine(press()); }

engine::Routine scenes_change::press() {
    // Waiting for the first routine keeps the two from pulling the scale in opposite directions at
    // once.
    co_await startRoutine(scaleTowards(1.2f));
    co_await startRoutine(scaleTowards(1.0f));
}

engine::Routine scenes_change::scaleTowards(float target) {
    const engine::Vector3 goal{target, target, 1};
    // The reference is resolved anew each frame, so the loop ends if the object is destroyed in
    // between.
    while (engine::GameObject* g = obj.get()) {
        engine::Vector3 s = g->transform()->localScale();
        if (std::fabs(s.x - goal.x) < 0.1f && std::fabs(s.y - goal.y) < 0.1f && std::fabs(s.z - goal.z) < 0.1f) break;
        // Each frame closes 30% of the gap. From 1 towards 1.2 the gap shrinks from 0.2 to 0.14 to
        // 0.098, which is under 0.1, so the loop stops after two steps at about 1.1.
        g->transform()->setLocalScale(s + (goal - s) * 0.3f);
        co_await engine::nextFrame();
    }
}

void scenes_change::load_s() { engine::SceneManager::loadScene(kFurtherScene); }

void scenes_change::load_battle() {
    earth_sql_battle::delete_event();
    engine::SceneManager::loadScene(kBattleScene);
}

void scenes_change::bind(engine::TypeBuilder<scenes_change>& type) {
    type.field("ani_b", &scenes_change::ani_b)
        .field("obj", &scenes_change::obj)
        .method("every_gift_ani", &scenes_change::every_gift_ani)
        .method("load_s", &scenes_change::load_s)
        .method("load_battle", &scenes_change::load_battle)
        .method("scale_12", &scenes_change::scale_12)
        .method("scale_1", &scenes_change::scale_1)
        .method("GiftTest", &scenes_change::GiftTest);
}
