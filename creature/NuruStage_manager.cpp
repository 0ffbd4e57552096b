/*
 * Runs the creature's close-up stage. start() prepares the panel, takes the farm creature and
 * hides the status bar before it calls openStage(); update() follows the intimacy and, once a tab
 * button has set setPos, moves the creature to the small layout; onDestroy() brings the status bar
 * back. get_intimate() turns intimacy and status into face, voice, spoken line and out tag. Layout
 * mode, intimacy and the tag are shared with the base class CreatureStage.
 */
#include "creature/NuruStage_manager.h"

#include "creature/StageLookups.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/nubu_talk_judge.h"
#include "creature/s_elf_AI.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "model/Member_Mascot.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"

engine::Ref<NuruStage_manager> NuruStage_manager::NewSript;

using creature::childOf;
using creature::componentOf;
using creature::setActive;

void NuruStage_manager::start() {
    engine::GameObject* root = panel();
    // creature::stageOpen() looks for exactly this name to tell whether a stage is open, so the
    // two must change together.
    root->setName("find_nubuV2(Clone)");
    setActive(UI_BackGround.get(), false);
    GetAllFace();
    takeFarmCreature();
    if (creatureOut()) setActive(ui_out_tag.get(), true);
    if (engine::GameObject* status = engine::GameObject::find("UI_Status")) {
        // The reference is kept so that onDestroy() and Closemusic() can show the same bar again.
        UI_Status = status;
        status->setActive(false);
    }
    NuruObj = childOf(root, "find_nubu_boss");
    openStage();
    NewSript = this;
}

void NuruStage_manager::update() {
    update_intimate();
    // The wash is placed once, in the first update, when start() has already run to its end.
    if (firstFrame_) {
        firstFrame_ = false;
        placeWash();
    }
    if (setPos) nubuBossMove();
}

void NuruStage_manager::onDestroy() {
    if (engine::GameObject* status = UI_Status.get()) status->setActive(true);
}

// The four tabs are looked up by name before all children of the club are switched off, including
// those without a reference here. openTab() and nubuBossMove() later work with the stored
// references.
void NuruStage_manager::GetAllFace() {
    engine::GameObject* club = interface_Club.get();
    if (!club) return;
    Nuru_Info = childOf(club, "Nuru_Info");
    Nuru_Eat = childOf(club, "Nuru_Eat");
    Nuru_HooToon = childOf(club, "Nuru_HooToon");
    Nuru_FalseToTrue = childOf(club, "Nuru_FalseToTrue");
    for (engine::Transform* child : club->transform()->children()) child->gameObject()->setActive(false);
}

// Decides in start() whether the tag appears, and in get_intimate() whether the creature or its
// tag is shown.
bool NuruStage_manager::creatureOut() const {
    if (engine::GameObject::find("elf_v7_3d")) return CreatureStage::creatureOut();
    return nubu_go_out_manager::s_CheckNubuEvent();
}

// Reads the live farm creature if there is one, otherwise the locally stored mood. High intimacy
// outranks a bad mood in both cases, but sleep only in the stored one: at 96 a sleeping farm
// creature gives SleepYes, a stored Sleep gives None. At 94 an Angly mood gives AngryYes from
// either source.
NuruStage_manager::Enum_am_status NuruStage_manager::statusCode() {
    const auto byMood = [](Nubu_Mood mood) {
        if (mood == Nubu_Mood::Angly) return Enum_am_status::AngryYes;
        if (mood == Nubu_Mood::Cry) return Enum_am_status::CryYes;
        return Enum_am_status::None;
    };
    if (s_elf_AI* ai = creature::farmCreature()) {
        const bool asleep = ai->NubuStatus == Nubu_Status::Sleep;
        Enum_am_status s = asleep ? Enum_am_status::SleepYes : byMood(ai->NowNubuMood);
        if (!asleep && intimae >= 95) {
            s = Enum_am_status::None;
            // The mood is cleared on the farm creature itself, not just for this result, so the
            // anger or crying is over there too.
            ai->NowNubuMood = Nubu_Mood::None;
        }
        return s;
    }
    const LocalInfo info = earth_sql::LoadLoacalInfo();
    Enum_am_status s = info.NubuMood == Nubu_Mood::Sleep ? Enum_am_status::SleepYes : byMood(info.NubuMood);
    if (intimae >= 95) s = Enum_am_status::None;
    return s;
}

void NuruStage_manager::get_intimate() {
    // Comes first because the talk level, the status and the face band below are all worked out
    // from intimae.
    readIntimacy();
    const std::int32_t level = talkLevel(intimae);
    const Enum_am_status status = statusCode();
    const std::int32_t band = faceBand(intimae);
    // Stored in the member because PlaySound() reads it only after its wait; the animation below
    // uses the same key, so face and voice belong together.
    voiceKey_ = faceKey(status, band);
    startRoutine(PlaySound(1, "audio_nubuSound"));
    if (engine::GameObject* boss = NuruObj.get()) {
        engine::Transform* t = boss->transform();
        // Added to the current position, not set: each call raises the creature by another 27.
        t->setLocalPosition(t->localPosition() + engine::Vector3{0, 27, 0});
        SleepObj = boss;
        SleepSprite = boss->getComponent<engine::SpriteRenderer>();
        boss->setName("find_nubu_boss");
        find_nubu_boss = SleepSprite;
        if (auto* animator = boss->getComponent<engine::Animator>()) animator->play(faceState(voiceKey_, band));
    }
    if (auto* judge = nubuTalkOutside ? nubuTalkOutside->getComponent<nubu_talk_judge>() : nullptr)
        judge->sprr = find_nubu_boss;
    // Without a result GetMascot keeps its former content. ButNuruStyle() takes its text from
    // here.
    if (auto kind = earth_sql_creature::GetSysMascot()) GetMascot = *kind;
    speak(level, status);
    showHeart();

    const bool out = creatureOut();
    // The creature and its tag exclude each other: while it is out, its object is hidden and the
    // tag's sprite and "go" animation start instead.
    setActive(NuruObj.get(), !out);
    showOutTagLines(out);
    engine::GameObject* tag = ui_out_tag.get();
    if (out && tag) {
        if (auto* sprite = tag->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
        if (auto* animator = tag->getComponent<engine::Animator>()) animator->setTrigger("go");
    }
}

engine::Routine NuruStage_manager::PlaySound(float, std::string ObjName) {
    co_await engine::waitSeconds(1);
    // Checked after the wait, since the creature can be gone or hidden by then, for example out or
    // under its grave; it then stays silent.
    engine::GameObject* boss = NuruObj.get();
    if (!boss || !boss->activeInHierarchy()) co_return;
    if (engine::AudioSource* source = creature::sceneAudio(ObjName.c_str()))
        source->playOneShot("NUbuSound/" + voiceKey_);
}

// Health of 0 or less means dead; without a creature record there is no grave. The last two calls
// run in both cases, so a living creature has its grave hidden, while the talk texts, the creature
// and the tag are only ever switched off here.
void NuruStage_manager::nubu_tombstoneApear() {
    const Member_Mascot* m = HubContext::creature();
    const bool grave = m && FloatText::toFloat(m->mm_hp) <= 0;
    if (grave) {
        creature::setTextEnabled(nubuTalkOutside.get(), false);
        creature::setTextEnabled(childOf(panel(), "Canvas/nubu_talk_main"), false);
        setActive(NuruObj.get(), false);
        setActive(ui_out_tag.get(), false);
    }
    setActive(nubu_tombstone.get(), grave);
    setActive(ui_tombstone.get(), grave);
}

void NuruStage_manager::update_from_eat() {
    // Reads the total afresh instead of adding a gain, so the heart shows what the feeding has
    // stored.
    intimae = earth_sql_creature::get_intimate();
    showHeart();
}

// Only prepares the change: the chosen tab is remembered in NowUI and setPos starts the move, at
// whose end nubuBossMove() shows it. With showAtOnce the exchange tab is already visible during
// the move.
void NuruStage_manager::openTab(engine::GameObject* root, bool showAtOnce) {
    for (engine::GameObject* tab : {Nuru_Info.get(), Nuru_Eat.get(), Nuru_HooToon.get(), Nuru_FalseToTrue.get()})
        setActive(tab, false);
    NowUI = root;
    setPos = true;
    Nubu = NubuMode::Small;
    if (showAtOnce) setActive(Nuru_HooToon.get(), true);
}

void NuruStage_manager::nubuBossMove() {
    setActive(ui_hart_club.get(), false);
    // A result below 0.4 counts as arrived. At 0.5 the tab and both backgrounds are kept hidden
    // for another frame; at 0.39 they appear together and the closing steps below run.
    const bool arrived = moveToSmall(nubu_tombstone.get()) < 0.4f;
    for (engine::GameObject* g : {NowUI.get(), UI_BackGround.get(), NuruBackground.get()}) setActive(g, arrived);
    if (!arrived) return;
    arrivedSmall(nubu_tombstone.get());
    // In the village the background objects have just been activated, so only their images are
    // disabled here; doing this before the loop's activation would not change which objects are
    // active.
    if (engine::SceneManager::activeName() == "NuTribe") {
        engine::GameObject* root = panel();
        if (root->transform()->childCount() > 0)
            if (auto* back = root->transform()->child(0)->gameObject()->getComponent<engine::Image>())
                back->setEnabled(false);
        if (auto* back = componentOf<engine::Image>(root, "NuruBackground")) back->setEnabled(false);
    }
}

void NuruStage_manager::placeWash() {
    if (placeWashAt()) setActive(NuruObj.get(), false);
}

void NuruStage_manager::showCreature(bool shown) { setActive(NuruObj.get(), shown); }

bool NuruStage_manager::creatureShown() const { return NuruObj && NuruObj->activeSelf(); }

engine::GameObject* NuruStage_manager::placeMusicObject(const engine::Prefab& templ) {
    // New objects hang beside this manager, under its parent; without a parent nothing is made and
    // the caller gets null.
    engine::Transform* root = transform()->parent();
    return root ? engine::instantiate(templ, root) : nullptr;
}

void NuruStage_manager::Closemusic() {
    // The base class finishes the music mode first; this stage only adds the status bar that
    // start() had hidden.
    CreatureStage::Closemusic();
    setActive(UI_Status.get(), true);
}

void NuruStage_manager::ButNuruStyle() { showStyleBox(NuruStyle, GetMascot.sm_style_desc); }

void NuruStage_manager::NubuBackScenes() { returnFarmCreature(); }

void NuruStage_manager::bind(engine::TypeBuilder<NuruStage_manager>& type) {
    // The base class's bindings are taken over first, then this class adds its own. The strings
    // are the names under which members are reached from outside C++, so renaming a member does
    // not require changing its string.
    type.inherit(&CreatureStage::bind)
        .field("UI_BackGround", &NuruStage_manager::UI_BackGround)
        .field("interface_Club", &NuruStage_manager::interface_Club)
        .field("nubu_tombstone", &NuruStage_manager::nubu_tombstone)
        .field("NuruBackground", &NuruStage_manager::NuruBackground)
        .method("but_ui_property", &NuruStage_manager::but_ui_property)
        .method("but_ui_belly", &NuruStage_manager::but_ui_belly)
        .method("but_ui_FalseToTrue", &NuruStage_manager::but_ui_FalseToTrue)
        .method("but_ui_hotoon", &NuruStage_manager::but_ui_hotoon)
        .method("update_from_eat", &NuruStage_manager::update_from_eat)
        .method("ButNuruStyle", &NuruStage_manager::ButNuruStyle)
        .method("desProp", &NuruStage_manager::desProp)
        .method("open_prop_ui", &NuruStage_manager::open_prop_ui)
        .method("NuruClick", &NuruStage_manager::NuruClick)
        .method("dragNubuBoss", &NuruStage_manager::dragNubuBoss)
        .method("stopDragNubuBoss", &NuruStage_manager::stopDragNubuBoss);
}
