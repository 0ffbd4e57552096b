/*
 * Drives the creature's panel: start takes the farm creature and opens the stage, and get_intimate
 * turns intimacy and mood into one key that picks both the mood object and its voice. The tab
 * buttons only place the panels and set setPos; update then carries out the movement frame by
 * frame. find_nubu_boss and SleepSprite are set to the same sprite renderer when a mood object is
 * spawned, and that renderer's enabled flag decides whether the whole mood object is active.
 */
#include "creature/find_nubu_manager.h"

#include "creature/NoneMood_AddAni.h"
#include "creature/StageLookups.h"
#include "creature/elf_eat_managerV2.h"
#include "creature/s_elf_AI.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql_creature.h"
#include "ui/Easing.h"

using creature::childOf;
using creature::componentOf;
using creature::setActive;
using creature::setTextEnabled;

namespace {

const engine::Vector3 kParked{-2000, 0, 0};

float now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void find_nubu_manager::start() {
    takeFarmCreature();
    // Remembers the club's resting place before the stage opens, because nubuBossMove later eases
    // the club back to it.
    if (engine::GameObject* club = ui_hart_club.get()) O_hearPos = club->transform()->localPosition();
    placeWash();
    openStage();
}

void find_nubu_manager::placeWash() {
    if (engine::GameObject::find("nubu_wash")) startRoutine(FixSprite());
    placeWashAt();
}

engine::Routine find_nubu_manager::FixSprite() {
    co_await engine::waitSeconds(0.1);
    // The reference is read after the wait, so this hides whichever creature sprite is current by
    // then, not the one present when the routine began.
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(false);
}

void find_nubu_manager::update() {
    update_intimate();
    if (setPos) nubuBossMove();
    stopDragNubuBoss();
    // Runs last so that a sprite switched on or off earlier in this update reaches the mood object
    // in the same frame.
    BugFixSleep1_3();
}

// The order of the tests sets the priority: sleep first, then high intimacy, then mood. A sleeping
// creature at intimacy 96 gives SleepYes and keeps its mood, while an awake angry one at 96 gives
// None and has its mood cleared on the creature itself, so the call can change state.
find_nubu_manager::Enum_am_status find_nubu_manager::statusCode() {
    s_elf_AI* ai = creature::farmCreature();
    if (!ai) return Enum_am_status::None;
    if (ai->NubuStatus == Nubu_Status::Sleep) return Enum_am_status::SleepYes;
    if (intimae >= 95) {
        ai->NowNubuMood = Nubu_Mood::None;
        return Enum_am_status::None;
    }
    if (ai->NowNubuMood == Nubu_Mood::Angly) return Enum_am_status::AngryYes;
    if (ai->NowNubuMood == Nubu_Mood::Cry) return Enum_am_status::CryYes;
    return Enum_am_status::None;
}

void find_nubu_manager::get_intimate() {
    // Must come first, since the talk level, the status and the face band below are all worked out
    // from intimae.
    readIntimacy();
    const std::int32_t level = talkLevel(intimae);
    const Enum_am_status status = statusCode();
    voiceKey_ = faceKey(status, faceBand(intimae));
    // May start before the mood object exists, because the routine waits a second before it looks
    // at the sprite.
    startRoutine(PlaySound("audio_nubuSound"));
    if (auto templ = engine::Resources::load<engine::Prefab>("obj/" + voiceKey_)) {
        engine::GameObject* mood = engine::instantiate(*templ, panel()->transform());
        engine::Transform* t = mood->transform();
        // Lifts the object 27 units above the local position stored in its prefab.
        t->setLocalPosition(t->localPosition() + engine::Vector3{0, 27, 0});
        mood->setName("find_nubu_boss");
        // These three references must change together: stroking, hiding and the active-state sync
        // each reach the creature through one of them.
        SleepObj = mood;
        SleepSprite = mood->getComponent<engine::SpriteRenderer>();
        find_nubu_boss = SleepSprite;
    }
    if (auto kind = earth_sql_creature::GetSysMascot()) {
        if (engine::Text* title = StyleTitle.get()) title->text = kind->sm_name;
        nuruStyleDetail = kind->sm_style_desc;
    }
    speak(level, status);
    showHeart();

    // The creature's sprite and the out tag's sprite are opposites: while the creature is out, its
    // own sprite is off and the tag, its lines and the "go" animation are on.
    const bool shown = !creatureOut();
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(shown);
    engine::GameObject* tag = ui_out_tag.get();
    if (!tag) return;
    if (auto* sprite = tag->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(!shown);
    showOutTagLines(!shown);
    if (!shown)
        if (auto* animator = tag->getComponent<engine::Animator>()) animator->setTrigger("go");
}

// ObjName is taken by value so that the text lives in the routine across the wait; a reference to
// the caller's temporary string would be left dangling.
engine::Routine find_nubu_manager::PlaySound(std::string ObjName) {
    co_await engine::waitSeconds(1);
    engine::SpriteRenderer* sprite = find_nubu_boss.get();
    // Checked after the wait, so a creature that was hidden or removed during that second makes no
    // sound.
    if (!sprite || !sprite->enabled()) co_return;
    if (engine::AudioSource* source = creature::sceneAudio(ObjName.c_str()))
        source->playOneShot("NUbuSound/" + voiceKey_);
}

void find_nubu_manager::nubu_tombstoneApear() {
    const Member_Mascot* m = HubContext::creature();
    // A missing creature record is not a death; only a record with health of 0 or less brings up
    // the grave.
    const bool grave = m && FloatText::toFloat(m->mm_hp) <= 0;
    if (!grave) {
        setActive(ui_nubu_tombstone.get(), false);
        setActive(ui_tombstone.get(), false);
        return;
    }
    setTextEnabled(nubuTalkOutside.get(), false);
    setTextEnabled(childOf(panel(), "Canvas/nubu_talk_main"), false);
    setActive(ui_nubu_tombstone.get(), true);
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(false);
    // The sprite is switched off together with the object. If it stayed enabled, BugFixSleep1_3
    // would see the mismatch and make the object active again on the next update.
    setActive(SleepObj.get(), false);
    setActive(ui_out_tag.get(), false);
}

// Opening the belly tab puts it at (0, 4, 0) and the other three at (-2000, 0, 0). Tabs are moved,
// not deactivated, so the choice holds when nubuBossMove later activates all of them. A tab that
// is not set is skipped.
void find_nubu_manager::openTab(engine::GameObject* chosen) {
    for (engine::GameObject* tab : {ui_hotoon.get(), ui_property.get(), ui_belly.get(), ui_FalseToTrue.get()}) {
        if (!tab) continue;
        const engine::Vector3 in = tab == ui_belly.get() ? engine::Vector3{0, 4, 0} : engine::Vector3{0, 0, 0};
        tab->transform()->setLocalPosition(tab == chosen ? in : kParked);
    }
    // From the next update on, nubuBossMove runs and brings the creature to its small place.
    setPos = true;
    Nubu = NubuMode::Small;
}

void find_nubu_manager::but_ui_belly() {
    openTab(ui_belly.get());
    if (elf_eat_managerV2* eat = elf_Eat_.get()) eat->call_data();
}

// One step of the move to the small layout, called each frame while setPos is set. The value from
// moveToSmall decides whether the move is done: at 0.4 or more the method ends after easing the
// club, below that it finishes the layout.
void find_nubu_manager::nubuBossMove() {
    const float d = moveToSmall(ui_nubu_tombstone.get());
    if (engine::GameObject* club = ui_hart_club.get())
        club->transform()->setLocalPosition(ui::easeToward(club->transform()->localPosition(), O_hearPos, 0.3f));
    if (d >= 0.4f) return;
    // All tabs become active here, yet only the chosen one is in view, because openTab parked the
    // rest off screen.
    for (engine::GameObject* g :
         {ui_hart_club.get(), ui_hotoon.get(), ui_property.get(), ui_belly.get(), ui_FalseToTrue.get()})
        setActive(g, true);
    arrivedSmall(ui_nubu_tombstone.get());
}

NoneMood_AddAni* find_nubu_manager::moodStroke() const {
    engine::GameObject* mood = SleepObj.get();
    return mood ? mood->getComponentInChildren<NoneMood_AddAni>() : nullptr;
}

// A result from moodStroke implies that SleepObj is set, which is why the object is used below
// without another check.
void find_nubu_manager::dragNubuBoss() {
    NoneMood_AddAni* stroke = moodStroke();
    if (!stroke) return;
    // The panel's touch areas tell where the finger is; the mood object strokes.
    stroke->outImage = outImage;
    // The flag is handed on before this return, so the mood object learns that the finger has left
    // even though no stroke follows.
    if (outImage) return;
    if (auto* animator = SleepObj->getComponent<engine::Animator>()) animator->setBool("intouch", true);
    stroke->dragNubuBoss();
}

// Called every frame from update as well as by name, so a stroke ends by itself once its time has
// run out. With Stoptime 12.0 nothing happens at 11.9, and at 12.1 the touch animation and the
// stroke are ended.
void find_nubu_manager::stopDragNubuBoss() {
    NoneMood_AddAni* stroke = moodStroke();
    if (!stroke || stroke->Stoptime >= now()) return;
    if (auto* animator = SleepObj->getComponent<engine::Animator>()) animator->setBool("intouch", false);
    stroke->stopDragNubuBoss();
}

void find_nubu_manager::BugFixSleep1_3() {
    engine::GameObject* mood = SleepObj.get();
    const engine::SpriteRenderer* sprite = SleepSprite.get();
    // The sprite's flag is the master and the object follows it; setActive is called only when the
    // two differ.
    if (mood && sprite && mood->activeSelf() != sprite->enabled()) mood->setActive(sprite->enabled());
}

void find_nubu_manager::showCreature(bool shown) {
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(shown);
}

bool find_nubu_manager::creatureShown() const { return find_nubu_boss && find_nubu_boss->enabled(); }

engine::GameObject* find_nubu_manager::placeMusicObject(const engine::Prefab& templ) {
    engine::GameObject* copy = engine::instantiate(templ, transform()->position(), engine::Quaternion::identity());
    if (copy) {
        // The parent is set before the local position and scale, since both are measured relative
        // to that parent.
        copy->transform()->setParent(transform()->parent());
        copy->transform()->setLocalPosition({45, 133, 0});
        copy->transform()->setLocalScale({20, 20, 1});
    }
    return copy;
}

engine::ParticleSystem* find_nubu_manager::risingEffect() {
    engine::GameObject* effect = engine::GameObject::find("heart_text_effect");
    return effect ? effect->getComponent<engine::ParticleSystem>() : nullptr;
}

void find_nubu_manager::ButNuruStyle() { showStyleBox(styleBox_, nuruStyleDetail); }

// Unlike openTab, this parks every tab, so none is left in view after the creature has been handed
// back.
void find_nubu_manager::NubuBackScenes() {
    returnFarmCreature();
    for (engine::GameObject* tab : {ui_hotoon.get(), ui_property.get(), ui_belly.get(), ui_FalseToTrue.get()})
        if (tab) tab->transform()->setLocalPosition(kParked);
}

void find_nubu_manager::bind(engine::TypeBuilder<find_nubu_manager>& type) {
    type.inherit(&CreatureStage::bind)
        .field("ui_nubu_tombstone", &find_nubu_manager::ui_nubu_tombstone)
        .field("StyleTitle", &find_nubu_manager::StyleTitle)
        .field("elf_Eat_", &find_nubu_manager::elf_Eat_)
        .method("getbook_mark", &find_nubu_manager::getbook_mark)
        .method("desProp", &find_nubu_manager::desProp)
        .method("open_prop_ui", &find_nubu_manager::open_prop_ui)
        .method("get_intimate", &find_nubu_manager::get_intimate)
        .method("nubu_tombstoneApear", &find_nubu_manager::nubu_tombstoneApear)
        .method("update_from_eat", &find_nubu_manager::update_from_eat)
        .method("but_ui_hotoon", &find_nubu_manager::but_ui_hotoon)
        .method("but_ui_property", &find_nubu_manager::but_ui_property)
        .method("but_ui_belly", &find_nubu_manager::but_ui_belly)
        .method("but_ui_FalseToTrue", &find_nubu_manager::but_ui_FalseToTrue)
        .method("dragNubuBoss", &find_nubu_manager::dragNubuBoss)
        .method("stopDragNubuBoss", &find_nubu_manager::stopDragNubuBoss)
        .method("ButNuruStyle", &find_nubu_manager::ButNuruStyle);
}
