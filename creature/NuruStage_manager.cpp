#include "creature/NuruStage_manager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "creature/FindNubuBossMove.h"
#include "creature/StageOrders.h"
#include "creature/find_nubu_check.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/nubu_talk_judge.h"
#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/ports/ui_prop_manageerPort.h"
#include "model/AI_Mood.h"
#include "model/LocalDatabase.h"
#include "model/Member_DataInfo.h"
#include "model/TableMapper.h"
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

engine::Ref<NuruStage_manager> NuruStage_manager::NewSript;

namespace {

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

std::int32_t NuruStage_manager::talkLevel(float intimacy) {
    if (intimacy < 11) return 0;
    return std::clamp(static_cast<std::int32_t>(std::floor((intimacy - 1) / 10)), 0, 9);
}

std::int32_t NuruStage_manager::faceBand(float x) {
    if (x >= 0 && x < 21) return 1;
    if (x >= 21 && x < 41) return 2;
    if (x >= 41 && x - 1 <= 60) return 3;
    if (x >= 61 && x - 1 <= 80) return 4;
    if (x >= 81 && x - 1 <= 100) return 5;
    return 1;
}

std::string NuruStage_manager::faceKey(Enum_am_status status, std::int32_t band) {
    const std::string b = std::to_string(band);
    switch (status) {
        case Enum_am_status::AngryYes:
            return "Angry_" + b;
        case Enum_am_status::SleepYes:
            return "Sleep_" + b;
        case Enum_am_status::CryYes:
            return "Cry_" + b;
        default:
            return "NoneMood";
    }
}

std::string NuruStage_manager::faceState(const std::string& key, std::int32_t band) {
    const std::string kind = key.substr(0, key.find('_'));
    const char* pattern = "笑";
    if (kind == "Angry") pattern = "氣";
    if (kind == "Sleep") pattern = "睡";
    if (kind == "Cry") pattern = "哭";
    return pattern + std::to_string(std::min(band, 3));
}

std::string NuruStage_manager::heartNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

void NuruStage_manager::start() {
    engine::GameObject* root = transform()->parent() ? transform()->parent()->gameObject() : gameObject();
    root->setName("find_nubuV2(Clone)");
    setActive(UI_BackGround.get(), false);
    GetAllFace();
    if (engine::AudioSource* music = backgroundMusic()) music->volume = 0.2f;
    if (s_elf_AI* ai = farmCreature()) ai->UIFindNubu = true;
    if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d")) {
        Out_Manager = body->getComponent<nubu_go_out_manager>();
        elf = body->getComponent<engine::SpriteRenderer>();
    }
    if (creatureOut()) setActive(ui_out_tag.get(), true);
    if (engine::GameObject* status = engine::GameObject::find("UI_Status")) {
        UI_Status = status;
        status->setActive(false);
    }
    NuruObj = childOf(root, "find_nubu_boss");
    earth_sql::findNubuSmoke = false;
    heart_text = componentOf<engine::Text>(root, "heart_club/heart_text");
    img = componentOf<engine::Image>(root, "heart_club/find_nubu_intimate_img");
    heart = childOf(root, "heart_club/heart");
    heart_ani = heart ? heart->getComponent<engine::Animator>() : nullptr;
    heart_parti = childOf(root, "heart_club/heart_parti");
    setActive(heart_parti.get(), false);
    heart_text_effect = componentOf<engine::ParticleSystem>(root, "heart_club/heart_text_effect");
    Lerp_Move_ = root->getComponent<lerp_move_ani_public>();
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
    NewSript = this;
}

void NuruStage_manager::update() {
    update_intimate();
    if (firstFrame_) {
        firstFrame_ = false;
        placeWash();
    }
    if (setPos) nubuBossMove();
}

void NuruStage_manager::onDestroy() {
    if (engine::GameObject* status = UI_Status.get()) status->setActive(true);
}

void NuruStage_manager::GetAllFace() {
    engine::GameObject* club = interface_Club.get();
    if (!club) return;
    Nuru_Info = childOf(club, "Nuru_Info");
    Nuru_Eat = childOf(club, "Nuru_Eat");
    Nuru_HooToon = childOf(club, "Nuru_HooToon");
    Nuru_FalseToTrue = childOf(club, "Nuru_FalseToTrue");
    for (engine::Transform* child : club->transform()->children()) child->gameObject()->setActive(false);
}

void NuruStage_manager::getbook_mark() {
    engine::GameObject* club = engine::GameObject::find("UI_prop_button_club");
    if (!club) return;
    bookmark.clear();
    for (engine::Transform* child : club->transform()->children()) bookmark.emplace_back(child->gameObject());
}

bool NuruStage_manager::creatureOut() const {
    if (engine::GameObject::find("elf_v7_3d")) {
        const nubu_go_out_manager* errands = Out_Manager.get();
        return errands && errands->HaveMission();
    }
    return nubu_go_out_manager::s_CheckNubuEvent();
}

NuruStage_manager::Enum_am_status NuruStage_manager::statusCode() {
    const auto byMood = [](Nubu_Mood mood) {
        if (mood == Nubu_Mood::Angly) return Enum_am_status::AngryYes;
        if (mood == Nubu_Mood::Cry) return Enum_am_status::CryYes;
        return Enum_am_status::None;
    };
    if (s_elf_AI* ai = farmCreature()) {
        const bool asleep = ai->NubuStatus == Nubu_Status::Sleep;
        Enum_am_status s = asleep ? Enum_am_status::SleepYes : byMood(ai->NowNubuMood);
        if (!asleep && intimae >= 95) {
            s = Enum_am_status::None;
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
    intimae = earth_sql_creature::get_intimate();
    const LocalInfo info = earth_sql::LoadLoacalInfo();
    creature::showMoodText(MoodText.get(), info);
    ColdTime = LocalInfo::unsetTime();
    LocalInfo::readTime(info.OutColdTime, ColdTime);
    const std::int32_t level = talkLevel(intimae);
    const Enum_am_status status = statusCode();
    const std::int32_t band = faceBand(intimae);
    voiceKey_ = faceKey(status, band);
    startRoutine(PlaySound(1, "audio_nubuSound"));
    if (engine::GameObject* boss = NuruObj.get()) {
        engine::Transform* t = boss->transform();
        t->setLocalPosition(t->localPosition() + engine::Vector3{0, 27, 0});
        SleepObj = boss;
        SleepSprite = boss->getComponent<engine::SpriteRenderer>();
        boss->setName("find_nubu_boss");
        find_nubu_boss = SleepSprite;
        if (auto* animator = boss->getComponent<engine::Animator>()) animator->play(faceState(voiceKey_, band));
    }
    if (auto* judge = nubuTalkOutside ? nubuTalkOutside->getComponent<nubu_talk_judge>() : nullptr)
        judge->sprr = find_nubu_boss;
    if (auto kind = earth_sql_creature::GetSysMascot()) GetMascot = *kind;
    speak(level, status);
    showHeart();

    const bool out = creatureOut();
    setActive(NuruObj.get(), !out);
    engine::GameObject* tag = ui_out_tag.get();
    engine::Transform* lines = tag ? tag->transform()->find("bone_18") : nullptr;
    if (lines && lines->childCount() > 0) lines = lines->child(0);
    if (lines && lines->childCount() > 0) lines = lines->child(0);
    for (int i = 0; lines && i < 2 && i < lines->childCount(); ++i) setTextEnabled(lines->child(i)->gameObject(), out);
    if (out && tag) {
        if (auto* sprite = tag->getComponent<engine::SpriteRenderer>()) sprite->setEnabled(true);
        if (auto* animator = tag->getComponent<engine::Animator>()) animator->setTrigger("go");
    }
}

std::string NuruStage_manager::moodLine(std::int32_t level, std::int32_t place, Enum_am_status status) {
    std::string error;
    LocalDatabase& db = earth_sql::database();
    std::vector<AI_Mood> rows;
    if ((!db.GetSQLitecon() && !db.open(error)) ||
        !TableMapper::query(*db.GetSQLitecon(),
                            "select * from AI_Mood where am_level = ? and am_place = ? and am_status = ?",
                            {SQLiteValue(std::int64_t{level}), SQLiteValue(std::int64_t{place}),
                             SQLiteValue(static_cast<std::int64_t>(status))},
                            rows, error)) {
        engine::Log::error("local database: " + error);
        return {};
    }
    if (rows.empty()) return {};
    return rows[static_cast<std::size_t>(HubContext::random().range(0, static_cast<int>(rows.size())))].am_txt;
}

void NuruStage_manager::speak(std::int32_t level, Enum_am_status status) {
    const std::string line = moodLine(level, 0, status);
    if (line.empty()) return;
    engine::GameObject* root = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    if (auto* bubble = componentOf<text_type_public>(root, "Canvas/nubu_talk_main")) {
        bubble->text = line;
        bubble->type_set();
    }
}

void NuruStage_manager::showHeart() {
    if (engine::Text* t = heart_text.get()) t->text = heartNumber(intimae) + "%";
    if (engine::Image* fill = img.get()) fill->fillAmount = intimae * 0.01f;
}

engine::Routine NuruStage_manager::PlaySound(float, std::string ObjName) {
    co_await engine::waitSeconds(1);
    engine::GameObject* boss = NuruObj.get();
    if (!boss || !boss->activeInHierarchy()) co_return;
    if (engine::AudioSource* source = sceneAudio(ObjName.c_str())) source->playOneShot("NUbuSound/" + voiceKey_);
}

void NuruStage_manager::nubu_tombstoneApear() {
    const Member_Mascot* m = HubContext::creature();
    const bool grave = m && FloatText::toFloat(m->mm_hp) <= 0;
    if (grave) {
        setTextEnabled(nubuTalkOutside.get(), false);
        engine::GameObject* root = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
        setTextEnabled(childOf(root, "Canvas/nubu_talk_main"), false);
        setActive(NuruObj.get(), false);
        setActive(ui_out_tag.get(), false);
    }
    setActive(nubu_tombstone.get(), grave);
    setActive(ui_tombstone.get(), grave);
}

void NuruStage_manager::update_from_eat() {
    intimae = earth_sql_creature::get_intimate();
    showHeart();
}

void NuruStage_manager::get_intimate_prop9() {
    engine::GameObject* root = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    if (!heart_text) {
        heart_text = componentOf<engine::Text>(root, "heart_club/heart_text");
        img = componentOf<engine::Image>(root, "heart_club/find_nubu_intimate_img");
    }
    update_from_eat();
}

void NuruStage_manager::init_go_(float AddIntimade) {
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

engine::Routine NuruStage_manager::go_update_ini(float o_inti, float n_inti) {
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

void NuruStage_manager::openTab(engine::GameObject* root, bool showAtOnce) {
    for (engine::GameObject* tab : {Nuru_Info.get(), Nuru_Eat.get(), Nuru_HooToon.get(), Nuru_FalseToTrue.get()})
        setActive(tab, false);
    NowUI = root;
    setPos = true;
    Nubu = NubuMode::Small;
    if (showAtOnce) setActive(Nuru_HooToon.get(), true);
}

void NuruStage_manager::nubuBossMove() {
    engine::GameObject* root = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    setTextEnabled(childOf(root, "Canvas/nubu_talk_main"), false);
    float d = 0;
    if (auto* move = NuruObj ? NuruObj->getComponent<FindNubuBossMove>() : nullptr) {
        move->GoMove = true;
        d = move->dis;
    }
    if (engine::GameObject* tag = ui_out_tag.get()) easeTo(tag->transform(), {0, 140, 0}, {29.61f, 29.61f, 1});
    if (engine::GameObject* grave = nubu_tombstone.get()) easeTo(grave->transform(), {0, 126, 0}, {38, 38, 38});
    setActive(ui_tombstone.get(), false);
    setActive(ui_hart_club.get(), false);
    if (engine::GameObject* wash = washobj.get()) {
        const engine::Vector3 spot{12, 121, 0};
        easeTo(wash->transform(), spot, {17, 17, 1});
        d = engine::Vector3::distance(wash->transform()->localPosition(), spot);
    }
    const bool arrived = d < 0.4f;
    for (engine::GameObject* g : {NowUI.get(), UI_BackGround.get(), NuruBackground.get()}) setActive(g, arrived);
    if (!arrived) return;
    if (engine::GameObject* grave = nubu_tombstone.get(); grave && grave->activeSelf())
        setActive(ui_reliveTime.get(), true);
    if (auto* add = componentOf<engine::Image>(ui_hart_club.get(), "heartAdd")) add->setEnabled(true);
    if (engine::SceneManager::activeName() == "NuTribe") {
        if (root && root->transform()->childCount() > 0)
            if (auto* back = root->transform()->child(0)->gameObject()->getComponent<engine::Image>())
                back->setEnabled(false);
        if (auto* back = componentOf<engine::Image>(root, "NuruBackground")) back->setEnabled(false);
    }
}

void NuruStage_manager::placeWash() {
    engine::GameObject* wash = engine::GameObject::find("nubu_wash");
    if (!wash) return;
    washobj = wash;
    wash->transform()->setLocalPosition({14.363f, 48.3f, 0});
    wash->transform()->setLocalScale({22.2224f, 22.2224f, 1});
    if (engine::GameObject* club = ui_hart_club.get()) {
        club->transform()->setLocalPosition({0, -60, 0});
        club->setActive(true);
    }
    setActive(NuruObj.get(), false);
}

void NuruStage_manager::ButNuruStyle() {
    if (NuruStyle) return;
    NuruStyle = earth_sql::InsUI("ui/nuru_detailed");
    engine::GameObject* panel = NuruStyle.get();
    auto* box = panel ? panel->getComponent<AniButtonApear>() : nullptr;
    if (engine::Text* content = box ? box->Content.get() : nullptr) content->text = GetMascot.sm_style_desc;
}

void NuruStage_manager::CallAddBellyUI() { earth_sql::InsUI("ui/UI_BellyExpand_Ver002", true); }

void NuruStage_manager::BugFixShowAllIifo() {
    for (engine::GameObject* g :
         {ui_hart_club.get(), ui_property.get(), ui_belly.get(), ui_hotoon.get(), ui_FalseToTrue.get()})
        setActive(g, true);
}

void NuruStage_manager::nubu_back() {
    if (engine::GameObject* boss = NuruObj.get())
        if (auto* animator = boss->getComponent<engine::Animator>()) animator->setTrigger("go");
    setActive(heart_parti.get(), false);
    if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) {
        engine::destroy(wash);
        startRoutine(sprr());
    }
    for (const engine::Ref<engine::GameObject>& mark : bookmark) setActive(mark.get(), true);
    if (engine::GameObject* bag = engine::GameObject::find("UI_prop"))
        if (auto* slide = bag->getComponent<lerp_move_ani_public>()) slide->go_move = false;
    if (auto* bar = HubContext::portOn<ui_prop_manageerPort>("ui_prop_manageer")) bar->des_obj();
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->addComponent<go_die_in_3ss>();
}

engine::Routine NuruStage_manager::sprr() {
    co_await engine::waitSeconds(0.5);
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(true);
}

void NuruStage_manager::NubuBackScenes() {
    if (engine::AudioSource* music = backgroundMusic()) music->volume = 0.5f;
    for (const char* source : {"audio_nubuSound", "audio_nubu_wash"})
        if (engine::AudioSource* s = sceneAudio(source)) s->stop();
    s_elf_AI* ai = farmCreature();
    if (!ai) return;
    ai->UIFindNubu = false;
    if (const nubu_go_out_manager* errands = Out_Manager.get(); errands && errands->go_out) return;
    switch (ai->NubuStatus) {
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

void NuruStage_manager::desThis() {
    if (engine::Transform* parent = transform()->parent()) parent->gameObject()->addComponent<go_die_in_3ss>();
    engine::destroy(gameObject());
    if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) engine::destroy(wash);
}

void NuruStage_manager::bind(engine::TypeBuilder<NuruStage_manager>& type) {
    type.field("LastBut", &NuruStage_manager::LastBut)
        .field("music_nubu", &NuruStage_manager::music_nubu)
        .field("ui_hotoon", &NuruStage_manager::ui_hotoon)
        .field("ui_property", &NuruStage_manager::ui_property)
        .field("ui_belly", &NuruStage_manager::ui_belly)
        .field("ui_FalseToTrue", &NuruStage_manager::ui_FalseToTrue)
        .field("ui_hart_club", &NuruStage_manager::ui_hart_club)
        .field("ui_out_tag", &NuruStage_manager::ui_out_tag)
        .field("MoodColdTime", &NuruStage_manager::MoodColdTime)
        .field("MoodText", &NuruStage_manager::MoodText)
        .field("nubuTalkOutside", &NuruStage_manager::nubuTalkOutside)
        .field("Block", &NuruStage_manager::Block)
        .field("FalseToTrueBut", &NuruStage_manager::FalseToTrueBut)
        .field("ChangeRecord", &NuruStage_manager::ChangeRecord)
        .field("UI_BackGround", &NuruStage_manager::UI_BackGround)
        .field("interface_Club", &NuruStage_manager::interface_Club)
        .field("nubu_tombstone", &NuruStage_manager::nubu_tombstone)
        .field("ui_tombstone", &NuruStage_manager::ui_tombstone)
        .field("ui_reliveTime", &NuruStage_manager::ui_reliveTime)
        .field("NuruBackground", &NuruStage_manager::NuruBackground)
        .field("intim_100", &NuruStage_manager::intim_100)
        .method("but_ui_property", &NuruStage_manager::but_ui_property)
        .method("but_ui_belly", &NuruStage_manager::but_ui_belly)
        .method("but_ui_FalseToTrue", &NuruStage_manager::but_ui_FalseToTrue)
        .method("but_ui_hotoon", &NuruStage_manager::but_ui_hotoon)
        .method("update_from_eat", &NuruStage_manager::update_from_eat)
        .method("get_intimate_prop9", &NuruStage_manager::get_intimate_prop9)
        .method("ButNuruStyle", &NuruStage_manager::ButNuruStyle)
        .method("CallAddBellyUI", &NuruStage_manager::CallAddBellyUI)
        .method("order_nubu_water", &NuruStage_manager::order_nubu_water)
        .method("order_nubu_muck", &NuruStage_manager::order_nubu_muck)
        .method("order_find_water", &NuruStage_manager::order_find_water)
        .method("order_find_muck", &NuruStage_manager::order_find_muck)
        .method("BugFixShowAllIifo", &NuruStage_manager::BugFixShowAllIifo)
        .method("nubu_back", &NuruStage_manager::nubu_back)
        .method("LisMusic", &NuruStage_manager::LisMusic)
        .method("music", &NuruStage_manager::music)
        .method("Closemusic", &NuruStage_manager::Closemusic)
        .method("check_music", &NuruStage_manager::check_music)
        .method("NubuBackScenes", &NuruStage_manager::NubuBackScenes)
        .method("desThis", &NuruStage_manager::desThis)
        .method("ins_prop", &NuruStage_manager::ins_prop)
        .method("desProp", &NuruStage_manager::desProp)
        .method("open_prop_ui", &NuruStage_manager::open_prop_ui)
        .method("NuruClick", &NuruStage_manager::NuruClick)
        .method("dragNubuBoss", &NuruStage_manager::dragNubuBoss)
        .method("stopDragNubuBoss", &NuruStage_manager::stopDragNubuBoss)
        .method("EnterImg", &NuruStage_manager::EnterImg)
        .method("OutImg", &NuruStage_manager::OutImg);
}
