#include "creature/find_nubu_manager.h"

#include <algorithm>

#include "creature/FindNubuBossMove.h"
#include "creature/StageOrders.h"
#include "creature/elf_eat_managerV2.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/ports/ui_prop_manageerPort.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Mascot.h"
#include "platform/services/Services.h"
#include "state/FloatText.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "ui/AniButtonApear.h"
#include "ui/Easing.h"
#include "ui/go_die_in_3ss.h"
#include "ui/lerp_move_ani_public.h"
#include "ui/text_type_public.h"

namespace {

const engine::Vector3 kParked{-2000, 0, 0};

float now() { return static_cast<float>(engine::Time::time()); }

engine::GameObject* childOf(engine::GameObject* root, const char* path) {
    engine::Transform* t = root ? root->transform()->find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

template <class T> T* componentOf(engine::GameObject* root, const char* path) {
    engine::GameObject* g = childOf(root, path);
    return g ? g->getComponent<T>() : nullptr;
}

void setActive(engine::GameObject* g, bool active) {
    if (g) g->setActive(active);
}

void setTextEnabled(engine::GameObject* g, bool enabled) {
    if (auto* t = g ? g->getComponent<engine::Text>() : nullptr) t->setEnabled(enabled);
}

engine::AudioSource* sceneAudio(const char* objectName) {
    engine::GameObject* g = engine::GameObject::find(objectName);
    return g ? g->getComponent<engine::AudioSource>() : nullptr;
}

engine::AudioSource* backgroundMusic() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->getComponent<engine::AudioSource>() : nullptr;
}

s_elf_AI* farmCreature() {
    engine::GameObject* g = engine::GameObject::find("s_elf");
    return g ? g->getComponent<s_elf_AI>() : nullptr;
}

void easeTo(engine::Transform* t, const engine::Vector3& position, const engine::Vector3& scale) {
    t->setLocalPosition(ui::easeToward(t->localPosition(), position, 0.3f));
    t->setLocalScale(ui::easeToward(t->localScale(), scale, 0.3f));
}

}  // namespace

engine::GameObject* find_nubu_manager::root() const {
    return transform()->parent() ? transform()->parent()->gameObject() : gameObject();
}

void find_nubu_manager::start() {
    engine::GameObject* panel = root();
    if (engine::AudioSource* music = backgroundMusic()) music->volume = 0.2f;
    if (s_elf_AI* ai = farmCreature()) ai->UIFindNubu = true;
    if (engine::GameObject* club = ui_hart_club.get()) O_hearPos = club->transform()->localPosition();
    placeWash();
    earth_sql::findNubuSmoke = false;
    heart_text = componentOf<engine::Text>(panel, "heart_club/heart_text");
    img = componentOf<engine::Image>(panel, "heart_club/find_nubu_intimate_img");
    heart = childOf(panel, "heart_club/heart");
    heart_ani = heart ? heart->getComponent<engine::Animator>() : nullptr;
    heart_parti = childOf(panel, "heart_club/heart_parti");
    setActive(heart_parti.get(), false);
    heart_text_effect = componentOf<engine::ParticleSystem>(panel, "heart_club/heart_text_effect");
    if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d")) {
        elf = body->getComponent<engine::SpriteRenderer>();
        Out_Manager = body->getComponent<nubu_go_out_manager>();
    }
    Lerp_Move_ = panel->getComponent<lerp_move_ani_public>();
    getbook_mark();
    ins_prop();
    get_intimate();
    nubu_tombstoneApear();
    Nubu = NubuMode::Big;
    if (engine::GameObject* club = ui_hart_club.get()) {
        const float ratio = earth_sql::Aspectratio;
        float factor = 1;
        if (ratio > 1.9f && ratio < 2.1f) factor = 0.9f;
        if (ratio > 2.1f) factor = 0.85f;
        club->transform()->setLocalScale(club->transform()->localScale() * factor);
    }
    const bool exchange = HubContext::member().mbr_gift2_order2 == 1;
    setActive(FalseToTrueBut.get(), exchange);
    setActive(ChangeRecord.get(), exchange);
    platform::Services::current().analytics.logEvent("點擊主舞台");
}

void find_nubu_manager::placeWash() {
    engine::GameObject* wash = engine::GameObject::find("nubu_wash");
    if (!wash) return;
    startRoutine(FixSprite());
    washobj = wash;
    wash->transform()->setLocalPosition({14.363f, 48.3f, 0});
    wash->transform()->setLocalScale({22.2224f, 22.2224f, 1});
    if (engine::GameObject* club = ui_hart_club.get()) {
        club->transform()->setLocalPosition({0, -60, 0});
        club->setActive(true);
    }
}

engine::Routine find_nubu_manager::FixSprite() {
    co_await engine::waitSeconds(0.1);
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(false);
}

void find_nubu_manager::update() {
    update_intimate();
    if (setPos) nubuBossMove();
    stopDragNubuBoss();
    BugFixSleep1_3();
}

void find_nubu_manager::getbook_mark() {
    engine::GameObject* club = engine::GameObject::find("UI_prop_button_club");
    if (!club) return;
    bookmark.clear();
    for (engine::Transform* child : club->transform()->children()) bookmark.emplace_back(child->gameObject());
}

bool find_nubu_manager::creatureOut() const {
    const nubu_go_out_manager* errands = Out_Manager.get();
    return errands && errands->HaveMission();
}

find_nubu_manager::Enum_am_status find_nubu_manager::statusCode() {
    s_elf_AI* ai = farmCreature();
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
    intimae = earth_sql_creature::get_intimate();
    const LocalInfo info = earth_sql::LoadLoacalInfo();
    creature::showMoodText(MoodText.get(), info);
    ColdTime = LocalInfo::unsetTime();
    LocalInfo::readTime(info.OutColdTime, ColdTime);
    const std::int32_t level = NuruStage_manager::talkLevel(intimae);
    const Enum_am_status status = statusCode();
    voiceKey_ = NuruStage_manager::faceKey(status, NuruStage_manager::faceBand(intimae));
    startRoutine(PlaySound("audio_nubuSound"));
    engine::GameObject* panel = root();
    if (auto templ = engine::Resources::load<engine::Prefab>("obj/" + voiceKey_)) {
        engine::GameObject* mood = engine::instantiate(*templ, panel->transform());
        engine::Transform* t = mood->transform();
        t->setLocalPosition(t->localPosition() + engine::Vector3{0, 27, 0});
        mood->setName("find_nubu_boss");
        SleepObj = mood;
        SleepSprite = mood->getComponent<engine::SpriteRenderer>();
        find_nubu_boss = SleepSprite;
    }
    if (auto kind = earth_sql_creature::GetSysMascot()) {
        if (engine::Text* title = StyleTitle.get()) title->text = kind->sm_name;
        nuruStyleDetail = kind->sm_style_desc;
    }
    const std::string line = NuruStage_manager::moodLine(level, 0, status);
    if (auto* bubble = line.empty() ? nullptr : componentOf<text_type_public>(panel, "Canvas/nubu_talk_main")) {
        bubble->text = line;
        bubble->type_set();
    }
    showHeart();

    const bool shown = !creatureOut();
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(shown);
    engine::GameObject* tag = ui_out_tag.get();
    if (!tag) return;
    if (auto* sprite = tag->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(!shown);
    engine::Transform* lines = tag->transform()->find("bone_18");
    if (lines && lines->childCount() > 0) lines = lines->child(0);
    if (lines && lines->childCount() > 0) lines = lines->child(0);
    for (int i = 0; lines && i < 2 && i < lines->childCount(); ++i)
        setTextEnabled(lines->child(i)->gameObject(), !shown);
    if (!shown)
        if (auto* animator = tag->getComponent<engine::Animator>()) animator->setTrigger("go");
}

void find_nubu_manager::showHeart() {
    if (engine::Text* t = heart_text.get()) t->text = NuruStage_manager::heartNumber(intimae) + "%";
    if (engine::Image* fill = img.get()) fill->fillAmount = intimae * 0.01f;
}

engine::Routine find_nubu_manager::PlaySound(std::string ObjName) {
    co_await engine::waitSeconds(1);
    engine::SpriteRenderer* sprite = find_nubu_boss.get();
    if (!sprite || !sprite->enabled()) co_return;
    if (engine::AudioSource* source = sceneAudio(ObjName.c_str())) source->playOneShot("NUbuSound/" + voiceKey_);
}

void find_nubu_manager::nubu_tombstoneApear() {
    const Member_Mascot* m = HubContext::creature();
    const bool grave = m && FloatText::toFloat(m->mm_hp) <= 0;
    if (!grave) {
        setActive(ui_nubu_tombstone.get(), false);
        setActive(ui_tombstone.get(), false);
        return;
    }
    setTextEnabled(nubuTalkOutside.get(), false);
    setTextEnabled(childOf(root(), "Canvas/nubu_talk_main"), false);
    setActive(ui_nubu_tombstone.get(), true);
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(false);
    setActive(SleepObj.get(), false);
    setActive(ui_out_tag.get(), false);
}

void find_nubu_manager::get_intimate_prop9() {
    if (!heart_text) {
        heart_text = componentOf<engine::Text>(root(), "heart_club/heart_text");
        img = componentOf<engine::Image>(root(), "heart_club/find_nubu_intimate_img");
    }
    intimae = earth_sql_creature::get_intimate();
    showHeart();
}

void find_nubu_manager::init_go_(float AddIntimade) {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    const float o = FloatText::toFloat(m->mm_intimate);
    m->mm_intimate = FloatText::twoDecimals(std::min(o + AddIntimade, 100.0f));
    const float n = FloatText::toFloat(m->mm_intimate);
    intimae = n;
    startRoutine(go_update_ini(o, n));
    if (!name.empty() && engine::GameObject::find(name)) {
        music();
        if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(false);
    }
}

engine::Routine find_nubu_manager::go_update_ini(float o_inti, float n_inti) {
    co_await engine::waitSeconds(0.5);
    setActive(heart_parti.get(), true);
    float f = o_inti / 100;
    while (true) {
        f += static_cast<float>(engine::Time::deltaTime()) * 0.1f;
        if (engine::Image* fill = img.get()) fill->fillAmount = f;
        if (engine::Text* t = heart_text.get()) t->text = std::to_string(std::lround(f * 100)) + "%";
        if (1 - f <= 0.001f || f * 100 >= n_inti) break;
        co_await engine::nextFrame();
    }
    if (engine::Text* t = heart_text.get()) t->transform()->setLocalScale({0.2125f, 0.2125f, 0.2125f});
    if (engine::ParticleSystem* effect = heart_text_effect.get()) effect->play();
}

void find_nubu_manager::openTab(engine::GameObject* chosen) {
    for (engine::GameObject* tab : {ui_hotoon.get(), ui_property.get(), ui_belly.get(), ui_FalseToTrue.get()}) {
        if (!tab) continue;
        const engine::Vector3 in = tab == ui_belly.get() ? engine::Vector3{0, 4, 0} : engine::Vector3{0, 0, 0};
        tab->transform()->setLocalPosition(tab == chosen ? in : kParked);
    }
    setPos = true;
    Nubu = NubuMode::Small;
}

void find_nubu_manager::but_ui_belly() {
    openTab(ui_belly.get());
    if (elf_eat_managerV2* eat = elf_Eat_.get()) eat->call_data();
}

void find_nubu_manager::nubuBossMove() {
    setTextEnabled(childOf(root(), "Canvas/nubu_talk_main"), false);
    float d = 0;
    if (auto* move = SleepObj ? SleepObj->getComponent<FindNubuBossMove>() : nullptr) {
        move->GoMove = true;
        d = move->dis;
    }
    if (engine::GameObject* tag = ui_out_tag.get()) easeTo(tag->transform(), {0, 140, 0}, {29.61f, 29.61f, 1});
    if (engine::GameObject* grave = ui_nubu_tombstone.get()) easeTo(grave->transform(), {0, 126, 0}, {38, 38, 38});
    if (engine::GameObject* club = ui_hart_club.get())
        club->transform()->setLocalPosition(ui::easeToward(club->transform()->localPosition(), O_hearPos, 0.3f));
    setActive(ui_tombstone.get(), false);
    if (engine::GameObject* wash = washobj.get()) {
        const engine::Vector3 spot{12, 121, 0};
        easeTo(wash->transform(), spot, {17, 17, 1});
        d = engine::Vector3::distance(wash->transform()->localPosition(), spot);
    }
    if (d >= 0.4f) return;
    for (engine::GameObject* g :
         {ui_hart_club.get(), ui_hotoon.get(), ui_property.get(), ui_belly.get(), ui_FalseToTrue.get()})
        setActive(g, true);
    if (engine::GameObject* grave = ui_nubu_tombstone.get(); grave && grave->activeSelf())
        setActive(ui_reliveTime.get(), true);
    if (auto* add = componentOf<engine::Image>(ui_hart_club.get(), "heartAdd")) add->setEnabled(true);
}

void find_nubu_manager::dragNubuBoss() {
    if (outImage) return;
    engine::GameObject* mood = SleepObj.get();
    if (auto* animator = mood ? mood->getComponent<engine::Animator>() : nullptr) animator->setBool("intouch", true);
    TouchTime += static_cast<float>(engine::Time::deltaTime());
    Stoptime = now() + 0.5f;
    if (TouchTime <= 1) return;
    TouchTime -= 1;
    if (engine::GameObject* at = childOf(mood, "bone_1"))
        if (auto heartPrefab = engine::Resources::load<engine::Prefab>("obj/heart"))
            engine::instantiate(*heartPrefab, at->transform());
    intimae = std::min(intimae + 0.0166f, 100.0f);
    // Each step is kept in the creature record, as the other ways of stroking do.
    if (Member_Mascot* m = HubContext::creature()) m->mm_intimate = FloatText::toDecimal(intimae);
    if (engine::Text* text = heart_text.get())
        text->text = FloatText::toDecimal(intimae).roundedHalfAwayFromZero(2).toString() + "%";
    if (Nubu != NubuMode::Big) return;
    if (engine::GameObject* club = ui_hart_club.get()) {
        club->setActive(true);
        club->transform()->setLocalPosition({0, -60, 0});
        if (auto* add = componentOf<engine::Image>(club, "heartAdd")) add->setEnabled(false);
    }
}

void find_nubu_manager::stopDragNubuBoss() {
    if (Stoptime >= now()) return;
    engine::GameObject* mood = SleepObj.get();
    if (auto* animator = mood ? mood->getComponent<engine::Animator>() : nullptr) animator->setBool("intouch", false);
    TouchTime = 0;
}

void find_nubu_manager::BugFixSleep1_3() {
    engine::GameObject* mood = SleepObj.get();
    const engine::SpriteRenderer* sprite = SleepSprite.get();
    if (mood && sprite && mood->activeSelf() != sprite->enabled()) mood->setActive(sprite->enabled());
}

void find_nubu_manager::BugFixShowAllIifo() {
    for (engine::GameObject* g :
         {ui_hart_club.get(), ui_property.get(), ui_belly.get(), ui_hotoon.get(), ui_FalseToTrue.get()})
        setActive(g, true);
}

void find_nubu_manager::ButNuruStyle() {
    // One pop-up at a time.
    if (styleBox_) return;
    styleBox_ = earth_sql::InsUI("ui/nuru_detailed");
    engine::GameObject* panel = styleBox_.get();
    auto* box = panel ? panel->getComponent<AniButtonApear>() : nullptr;
    if (engine::Text* content = box ? box->Content.get() : nullptr) content->text = nuruStyleDetail;
}

void find_nubu_manager::CallAddBellyUI() { earth_sql::InsUI("ui/UI_BellyExpand_Ver002", true); }

void find_nubu_manager::nubu_back() {
    if (engine::GameObject* mood = SleepObj.get())
        if (auto* animator = mood->getComponent<engine::Animator>()) animator->setTrigger("go");
    setActive(heart_parti.get(), false);
    if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) {
        engine::destroy(wash);
        startRoutine(sprr());
    }
    for (const engine::Ref<engine::GameObject>& mark : bookmark) setActive(mark.get(), true);
    if (engine::GameObject* bag = engine::GameObject::find("UI_prop"))
        if (auto* slide = bag->getComponent<lerp_move_ani_public>()) slide->go_move = false;
    if (auto* bar = HubContext::portOn<ui_prop_manageerPort>("ui_prop_manageer")) bar->des_obj();
    root()->addComponent<go_die_in_3ss>();
}

engine::Routine find_nubu_manager::sprr() {
    co_await engine::waitSeconds(0.5);
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(true);
}

void find_nubu_manager::NubuBackScenes() {
    if (engine::AudioSource* music = backgroundMusic()) music->volume = 0.5f;
    for (const char* source : {"audio_nubuSound", "audio_nubu_wash"})
        if (engine::AudioSource* s = sceneAudio(source)) s->stop();
    if (s_elf_AI* ai = farmCreature()) {
        ai->UIFindNubu = false;
        const nubu_go_out_manager* errands = Out_Manager.get();
        if (!errands || !errands->go_out) switch (ai->NubuStatus) {
                case Nubu_Status::None:
                    if (engine::SpriteRenderer* plain = elf.get()) plain->setEnabled(true);
                    break;
                case Nubu_Status::SitDown:
                    if (engine::SpriteRenderer* sit = ai->TSitSPrite.get()) {
                        sit->setEnabled(true);
                        ai->LoadWearing(sit);
                    }
                    break;
                case Nubu_Status::Sleep:
                    if (engine::SpriteRenderer* sleep = ai->TSleepSprite.get()) {
                        sleep->setEnabled(true);
                        ai->LoadWearing(sleep);
                    }
                    break;
            }
    }
    for (engine::GameObject* tab : {ui_hotoon.get(), ui_property.get(), ui_belly.get(), ui_FalseToTrue.get()})
        if (tab) tab->transform()->setLocalPosition(kParked);
}

void find_nubu_manager::desThis() {
    root()->addComponent<go_die_in_3ss>();
    engine::destroy(gameObject());
    if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) engine::destroy(wash);
}

void find_nubu_manager::bind(engine::TypeBuilder<find_nubu_manager>& type) {
    type.field("LastBut", &find_nubu_manager::LastBut)
        .field("music_nubu", &find_nubu_manager::music_nubu)
        .field("ui_hotoon", &find_nubu_manager::ui_hotoon)
        .field("ui_property", &find_nubu_manager::ui_property)
        .field("ui_belly", &find_nubu_manager::ui_belly)
        .field("ui_FalseToTrue", &find_nubu_manager::ui_FalseToTrue)
        .field("ui_hart_club", &find_nubu_manager::ui_hart_club)
        .field("ui_out_tag", &find_nubu_manager::ui_out_tag)
        .field("ui_nubu_tombstone", &find_nubu_manager::ui_nubu_tombstone)
        .field("ui_tombstone", &find_nubu_manager::ui_tombstone)
        .field("ui_reliveTime", &find_nubu_manager::ui_reliveTime)
        .field("MoodColdTime", &find_nubu_manager::MoodColdTime)
        .field("MoodText", &find_nubu_manager::MoodText)
        .field("nubuTalkOutside", &find_nubu_manager::nubuTalkOutside)
        .field("StyleTitle", &find_nubu_manager::StyleTitle)
        .field("Block", &find_nubu_manager::Block)
        .field("FalseToTrueBut", &find_nubu_manager::FalseToTrueBut)
        .field("ChangeRecord", &find_nubu_manager::ChangeRecord)
        .field("elf_Eat_", &find_nubu_manager::elf_Eat_)
        .field("intim_100", &find_nubu_manager::intim_100)
        .method("getbook_mark", &find_nubu_manager::getbook_mark)
        .method("ins_prop", &find_nubu_manager::ins_prop)
        .method("desProp", &find_nubu_manager::desProp)
        .method("open_prop_ui", &find_nubu_manager::open_prop_ui)
        .method("get_intimate", &find_nubu_manager::get_intimate)
        .method("nubu_tombstoneApear", &find_nubu_manager::nubu_tombstoneApear)
        .method("LisMusic", &find_nubu_manager::LisMusic)
        .method("music", &find_nubu_manager::music)
        .method("Closemusic", &find_nubu_manager::Closemusic)
        .method("check_music", &find_nubu_manager::check_music)
        .method("get_intimate_prop9", &find_nubu_manager::get_intimate_prop9)
        .method("update_from_eat", &find_nubu_manager::update_from_eat)
        .method("nubu_back", &find_nubu_manager::nubu_back)
        .method("order_nubu_muck", &find_nubu_manager::order_nubu_muck)
        .method("order_nubu_water", &find_nubu_manager::order_nubu_water)
        .method("order_find_water", &find_nubu_manager::order_find_water)
        .method("order_find_muck", &find_nubu_manager::order_find_muck)
        .method("EnterImg", &find_nubu_manager::EnterImg)
        .method("OutImg", &find_nubu_manager::OutImg)
        .method("desThis", &find_nubu_manager::desThis)
        .method("CallAddBellyUI", &find_nubu_manager::CallAddBellyUI)
        .method("but_ui_hotoon", &find_nubu_manager::but_ui_hotoon)
        .method("but_ui_property", &find_nubu_manager::but_ui_property)
        .method("but_ui_belly", &find_nubu_manager::but_ui_belly)
        .method("but_ui_FalseToTrue", &find_nubu_manager::but_ui_FalseToTrue)
        .method("dragNubuBoss", &find_nubu_manager::dragNubuBoss)
        .method("stopDragNubuBoss", &find_nubu_manager::stopDragNubuBoss)
        .method("NubuBackScenes", &find_nubu_manager::NubuBackScenes)
        .method("BugFixShowAllIifo", &find_nubu_manager::BugFixShowAllIifo)
        .method("ButNuruStyle", &find_nubu_manager::ButNuruStyle);
}
