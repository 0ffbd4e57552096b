/*
 * Carries the shared behaviour of the stage that shows the creature close up: its intimacy heart,
 * mood lines, wash object, pop-ups and the way back to the farm. takeFarmCreature keeps references
 * to the farm creature that returnFarmCreature and creatureOut use later, and openStage looks up
 * the panel's widgets by path. After that intimae holds the intimacy on show, and the heart's text
 * and fill are drawn from it. Leaving goes through nubu_back, which plays the stage out, or
 * desThis, which removes it at once. Most lookups may come back empty, so nearly every use is
 * guarded.
 */
#include "creature/CreatureStage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "creature/FindNubuBossMove.h"
#include "creature/StageLookups.h"
#include "creature/StageOrders.h"
#include "creature/nubu_go_out_manager.h"
#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ports/ui_prop_manageerPort.h"
#include "model/AI_Mood.h"
#include "model/LocalDatabase.h"
#include "model/Member_DataInfo.h"
#include "model/Member_Mascot.h"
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

using creature::childOf;
using creature::componentOf;
using creature::setActive;
using creature::setTextEnabled;

// Ten points make a level, counted from 1: 11 gives 1, 20.9 still 1, 21 gives 2. 100 gives 9, and
// the clamp holds anything higher there.
std::int32_t CreatureStage::talkLevel(float intimacy) {
    if (intimacy < 11) return 0;
    return std::clamp(static_cast<std::int32_t>(std::floor((intimacy - 1) / 10)), 0, 9);
}

// The bands are tested from low to high and the first match wins where the upper ones overlap: 61
// is still band 3, while 61.5 is band 4. Values outside all of them, negative ones included, fall
// back to band 1.
std::int32_t CreatureStage::faceBand(float x) {
    if (x >= 0 && x < 21) return 1;
    if (x >= 21 && x < 41) return 2;
    if (x >= 41 && x - 1 <= 60) return 3;
    if (x >= 61 && x - 1 <= 80) return 4;
    if (x >= 81 && x - 1 <= 100) return 5;
    return 1;
}

// Joins mood and band, as in "Angry_3". Any other status gives "NoneMood" without a band, a form
// faceState also accepts.
std::string CreatureStage::faceKey(Enum_am_status status, std::int32_t band) {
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

std::string CreatureStage::faceState(const std::string& key, std::int32_t band) {
    // Without an underscore find returns npos and substr keeps the whole key, so "NoneMood"
    // matches no mood below and keeps the smiling pattern.
    const std::string kind = key.substr(0, key.find('_'));
    const char* pattern = "笑";
    if (kind == "Angry") pattern = "氣";
    if (kind == "Sleep") pattern = "睡";
    if (kind == "Cry") pattern = "哭";
    // There are three pictures per mood here, so bands 4 and 5 share the third: "Cry_5" with band
    // 5 gives "哭3".
    return pattern + std::to_string(std::min(band, 3));
}

// Seven significant digits hide the noise of a float: 57.3f prints as "57.3", and 100 as "100"
// without a decimal point.
std::string CreatureStage::heartNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// Picks one line at random from those stored for this level, place and status. A database failure
// is logged and gives an empty string, the same result as no matching line, so callers have one
// case to handle.
std::string CreatureStage::moodLine(std::int32_t level, std::int32_t place, Enum_am_status status) {
    std::string error;
    LocalDatabase& db = earth_sql::database();
    std::vector<AI_Mood> rows;
    // Opens the database only if there is no connection yet; when opening fails the query is not
    // tried and error holds the reason.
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
    // Needs at least one row, hence the return above, and relies on range leaving out its upper
    // bound.
    return rows[static_cast<std::size_t>(HubContext::random().range(0, static_cast<int>(rows.size())))].am_txt;
}

// The stage usually sits under a panel, and widget paths start from there. Without a parent the
// object serves as its own panel.
engine::GameObject* CreatureStage::panel() const {
    return transform()->parent() ? transform()->parent()->gameObject() : gameObject();
}

// Turns the music down to 0.2 and flags the farm creature as shown on the stage;
// returnFarmCreature undoes both.
void CreatureStage::takeFarmCreature() {
    if (engine::AudioSource* music = creature::backgroundMusic()) music->volume = 0.2f;
    if (s_elf_AI* ai = creature::farmCreature()) ai->UIFindNubu = true;
    if (engine::GameObject* body = engine::GameObject::find("elf_v7_3d")) {
        // Kept for later: Out_Manager answers creatureOut, and elf is the sprite switched on again
        // when the stage closes.
        Out_Manager = body->getComponent<nubu_go_out_manager>();
        elf = body->getComponent<engine::SpriteRenderer>();
    }
}

void CreatureStage::openStage() {
    engine::GameObject* root = panel();
    earth_sql::findNubuSmoke = false;
    heart_text = componentOf<engine::Text>(root, "heart_club/heart_text");
    img = componentOf<engine::Image>(root, "heart_club/find_nubu_intimate_img");
    heart = childOf(root, "heart_club/heart");
    heart_ani = heart ? heart->getComponent<engine::Animator>() : nullptr;
    heart_parti = childOf(root, "heart_club/heart_parti");
    // Hidden until go_update_ini shows it for a rise in intimacy.
    setActive(heart_parti.get(), false);
    heart_text_effect = componentOf<engine::ParticleSystem>(root, "heart_club/heart_text_effect");
    Lerp_Move_ = root->getComponent<lerp_move_ani_public>();
    getbook_mark();
    ins_prop();
    get_intimate();
    nubu_tombstoneApear();
    Nubu = NubuMode::Big;
    if (engine::GameObject* club = ui_hart_club.get()) {
        // Taller screens get a smaller heart: a ratio of 2.0 scales by 0.9 and 2.2 by 0.85, while
        // 1.78 leaves it alone. The factor multiplies the current scale, so running this twice on
        // one club would give 0.81 instead of 0.9.
        const float ratio = earth_sql::Aspectratio;
        float factor = 1;
        if (ratio > 1.9f && ratio < 2.1f) factor = 0.9f;
        if (ratio > 2.1f) factor = 0.85f;
        club->transform()->setLocalScale(club->transform()->localScale() * factor);
    }
    // The two exchange buttons appear together, and only while this member value is exactly 1.
    const bool exchange = HubContext::member().mbr_gift2_order2 == 1;
    setActive(FalseToTrueBut.get(), exchange);
    setActive(ChangeRecord.get(), exchange);
    platform::Services::current().analytics.logEvent("點擊主舞台");
}

void CreatureStage::returnFarmCreature() {
    if (engine::AudioSource* music = creature::backgroundMusic()) music->volume = 0.5f;
    for (const char* source : {"audio_nubuSound", "audio_nubu_wash"})
        if (engine::AudioSource* s = creature::sceneAudio(source)) s->stop();
    s_elf_AI* ai = creature::farmCreature();
    if (!ai) return;
    // Cleared before the check for an errand, so the farm creature is released even when it is
    // away.
    ai->UIFindNubu = false;
    // A creature that is out must not appear on the farm, so none of its sprites is switched on.
    if (const nubu_go_out_manager* errands = Out_Manager.get(); errands && errands->go_out) return;
    // Each pose has its own sprite, and just the one for the current pose is enabled. Sitting and
    // sleeping also load the clothes onto that sprite.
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

// Remembers the children of the button club so that nubu_back can show them again. The old list is
// kept if the club is not found and replaced, not extended, if it is.
void CreatureStage::getbook_mark() {
    engine::GameObject* club = engine::GameObject::find("UI_prop_button_club");
    if (!club) return;
    bookmark.clear();
    for (engine::Transform* child : club->transform()->children()) bookmark.emplace_back(child->gameObject());
}

engine::ParticleSystem* CreatureStage::risingEffect() { return heart_text_effect.get(); }

// Without a manager the creature counts as being at home.
bool CreatureStage::creatureOut() const {
    const nubu_go_out_manager* errands = Out_Manager.get();
    return errands && errands->HaveMission();
}

// Loads the values only; showHeart has to follow for the heart to change.
void CreatureStage::readIntimacy() {
    intimae = earth_sql_creature::get_intimate();
    const LocalInfo info = earth_sql::LoadLoacalInfo();
    creature::showMoodText(MoodText.get(), info);
    // Reset first, so no earlier end time remains if the record holds none that can be read.
    ColdTime = LocalInfo::unsetTime();
    LocalInfo::readTime(info.OutColdTime, ColdTime);
}

void CreatureStage::speak(std::int32_t level, Enum_am_status status) {
    const std::string line = moodLine(level, 0, status);
    // With nothing to say the bubble keeps its previous text.
    if (line.empty()) return;
    if (auto* bubble = componentOf<text_type_public>(panel(), "Canvas/nubu_talk_main")) {
        // The text must be in place before type_set is called to show it.
        bubble->text = line;
        bubble->type_set();
    }
}

void CreatureStage::showOutTagLines(bool out) {
    engine::GameObject* tag = ui_out_tag.get();
    // Goes from "bone_18" down through the first child twice, each time only if there is one, and
    // then switches the texts of up to two children. A missing tag or bone leaves lines null, and
    // the loop does not run.
    engine::Transform* lines = tag ? tag->transform()->find("bone_18") : nullptr;
    if (lines && lines->childCount() > 0) lines = lines->child(0);
    if (lines && lines->childCount() > 0) lines = lines->child(0);
    for (int i = 0; lines && i < 2 && i < lines->childCount(); ++i) setTextEnabled(lines->child(i)->gameObject(), out);
}

// An intimae of 57.3 reads "57.3%" and fills the image to 0.573.
void CreatureStage::showHeart() {
    if (engine::Text* t = heart_text.get()) t->text = heartNumber(intimae) + "%";
    if (engine::Image* fill = img.get()) fill->fillAmount = intimae * 0.01f;
}

void CreatureStage::get_intimate_prop9() {
    // The lookups are repeated when the label is missing, so this also works before openStage has
    // found it.
    if (!heart_text) {
        heart_text = componentOf<engine::Text>(panel(), "heart_club/heart_text");
        img = componentOf<engine::Image>(panel(), "heart_club/find_nubu_intimate_img");
    }
    intimae = earth_sql_creature::get_intimate();
    showHeart();
}

// Raises the creature's intimacy, capped at 100, and starts the heart's animation from the old
// value to the new. 98.5 plus 3 becomes 100. The change is made on the member object itself; no
// database write happens here.
void CreatureStage::init_go_(float AddIntimade) {
    Member_Mascot* m = HubContext::creature();
    if (!m) return;
    const float o = FloatText::toFloat(m->mm_intimate);
    m->mm_intimate = FloatText::twoDecimals(std::min(o + AddIntimade, 100.0f));
    // Read back from the stored text, so the animation aims at the value rounded to two decimals
    // and not at the raw sum.
    const float n = FloatText::toFloat(m->mm_intimate);
    intimae = n;
    startRoutine(go_update_ini(o, n));
    if (playingMusic()) {
        music();
        if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(false);
    }
}

// Both values are taken by copy, so they stay valid across the waits. Widgets are fetched again
// after each wait because they may be gone by then.
engine::Routine CreatureStage::go_update_ini(float o_inti, float n_inti) {
    co_await engine::waitSeconds(0.5);
    setActive(heart_parti.get(), true);
    float f = o_inti / 100;
    while (true) {
        // The fill grows by 0.1 a second, ten points of intimacy: going from 40 to 45 takes about
        // half a second after the opening wait.
        f += static_cast<float>(engine::Time::deltaTime()) * 0.1f;
        if (engine::Image* fill = img.get()) fill->fillAmount = f;
        if (engine::Text* t = heart_text.get()) t->text = std::to_string(std::lround(f * 100)) + "%";
        // Tested after drawing, so at least one step is shown. The first condition ends a rise to
        // 100 slightly early: at 0.9991 the loop stops, with the label already rounded to 100%.
        if (1 - f <= 0.001f || f * 100 >= n_inti) break;
        co_await engine::nextFrame();
    }
    if (engine::Text* t = heart_text.get()) t->transform()->setLocalScale({0.2125f, 0.2125f, 0.2125f});
    if (engine::ParticleSystem* effect = heart_text_effect.get()) effect->play();
}

// Puts the wash object at its place on the large stage and remembers it in washobj, which
// moveToSmall moves later. Returns null, with nothing moved, when the scene has no such object.
engine::GameObject* CreatureStage::placeWashAt() {
    engine::GameObject* wash = engine::GameObject::find("nubu_wash");
    if (!wash) return nullptr;
    washobj = wash;
    wash->transform()->setLocalPosition({14.363f, 48.3f, 0});
    wash->transform()->setLocalScale({22.2224f, 22.2224f, 1});
    if (engine::GameObject* club = ui_hart_club.get()) {
        club->transform()->setLocalPosition({0, -60, 0});
        club->setActive(true);
    }
    return wash;
}

// Moves the pieces toward their places on the small stage and returns a distance: the wash
// object's if there is one, otherwise the dis of SleepObj's mover, or 0 with neither. From where
// placeWashAt puts it, the wash object has about 72.7 units to go.
float CreatureStage::moveToSmall(engine::GameObject* grave) {
    setTextEnabled(childOf(panel(), "Canvas/nubu_talk_main"), false);
    float d = 0;
    if (auto* move = SleepObj ? SleepObj->getComponent<FindNubuBossMove>() : nullptr) {
        move->GoMove = true;
        d = move->dis;
    }
    if (engine::GameObject* tag = ui_out_tag.get())
        creature::easeTo(tag->transform(), {0, 140, 0}, {29.61f, 29.61f, 1});
    if (grave) creature::easeTo(grave->transform(), {0, 126, 0}, {38, 38, 38});
    setActive(ui_tombstone.get(), false);
    if (engine::GameObject* wash = washobj.get()) {
        const engine::Vector3 spot{12, 121, 0};
        creature::easeTo(wash->transform(), spot, {17, 17, 1});
        d = engine::Vector3::distance(wash->transform()->localPosition(), spot);
    }
    return d;
}

// The revival time is shown only with a grave that is itself active.
void CreatureStage::arrivedSmall(engine::GameObject* grave) {
    if (grave && grave->activeSelf()) setActive(ui_reliveTime.get(), true);
    if (auto* add = componentOf<engine::Image>(ui_hart_club.get(), "heartAdd")) add->setEnabled(true);
}

// The box is passed by reference, so the new pop-up is stored with the caller and the next call
// finds it. The limit therefore holds for each box separately.
void CreatureStage::showStyleBox(engine::Ref<engine::GameObject>& box, const std::string& detail) {
    // One pop-up at a time.
    if (box) return;
    box = earth_sql::InsUI("ui/nuru_detailed");
    engine::GameObject* shown = box.get();
    auto* content = shown ? shown->getComponent<AniButtonApear>() : nullptr;
    if (engine::Text* text = content ? content->Content.get() : nullptr) text->text = detail;
}

void CreatureStage::CallAddBellyUI() { earth_sql::InsUI("ui/UI_BellyExpand_Ver002", true); }

void CreatureStage::BugFixShowAllIifo() {
    for (engine::GameObject* g :
         {ui_hart_club.get(), ui_property.get(), ui_belly.get(), ui_hotoon.get(), ui_FalseToTrue.get()})
        setActive(g, true);
}

void CreatureStage::nubu_back() {
    if (engine::GameObject* mood = SleepObj.get())
        if (auto* animator = mood->getComponent<engine::Animator>()) animator->setTrigger("go");
    setActive(heart_parti.get(), false);
    if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) {
        engine::destroy(wash);
        // Only a stage that had the wash object needs its sprite brought back, which sprr does
        // half a second later.
        startRoutine(sprr());
    }
    // Shows the buttons that getbook_mark collected.
    for (const engine::Ref<engine::GameObject>& mark : bookmark) setActive(mark.get(), true);
    if (engine::GameObject* bag = engine::GameObject::find("UI_prop"))
        if (auto* slide = bag->getComponent<lerp_move_ani_public>()) slide->go_move = false;
    if (auto* bar = HubContext::portOn<ui_prop_manageerPort>("ui_prop_manageer")) bar->des_obj();
    // Comes last and goes on the panel, which is not destroyed directly here, so the "go"
    // animation and sprr still have their objects for now.
    panel()->addComponent<go_die_in_3ss>();
}

engine::Routine CreatureStage::sprr() {
    co_await engine::waitSeconds(0.5);
    if (engine::SpriteRenderer* sprite = find_nubu_boss.get()) sprite->setEnabled(true);
}

void CreatureStage::desThis() {
    // panel() reads this object's transform, so it has to be called before the object is
    // destroyed. The line after that uses no member.
    panel()->addComponent<go_die_in_3ss>();
    engine::destroy(gameObject());
    if (engine::GameObject* wash = engine::GameObject::find("nubu_wash")) engine::destroy(wash);
}

// The names are strings apart from the C++ members, so a renamed member needs its string
// considered too. Widgets that the code finds for itself, such as heart_text, img and washobj, are
// not bound.
void CreatureStage::bind(engine::TypeBuilder<CreatureStage>& type) {
    type.field("LastBut", &CreatureStage::LastBut)
        .field("music_nubu", &CreatureStage::music_nubu)
        .field("ui_hotoon", &CreatureStage::ui_hotoon)
        .field("ui_property", &CreatureStage::ui_property)
        .field("ui_belly", &CreatureStage::ui_belly)
        .field("ui_FalseToTrue", &CreatureStage::ui_FalseToTrue)
        .field("ui_hart_club", &CreatureStage::ui_hart_club)
        .field("ui_out_tag", &CreatureStage::ui_out_tag)
        .field("ui_tombstone", &CreatureStage::ui_tombstone)
        .field("ui_reliveTime", &CreatureStage::ui_reliveTime)
        .field("MoodColdTime", &CreatureStage::MoodColdTime)
        .field("MoodText", &CreatureStage::MoodText)
        .field("nubuTalkOutside", &CreatureStage::nubuTalkOutside)
        .field("Block", &CreatureStage::Block)
        .field("FalseToTrueBut", &CreatureStage::FalseToTrueBut)
        .field("ChangeRecord", &CreatureStage::ChangeRecord)
        .field("intim_100", &CreatureStage::intim_100)
        .method("get_intimate_prop9", &CreatureStage::get_intimate_prop9)
        .method("CallAddBellyUI", &CreatureStage::CallAddBellyUI)
        .method("BugFixShowAllIifo", &CreatureStage::BugFixShowAllIifo)
        .method("nubu_back", &CreatureStage::nubu_back)
        .method("NubuBackScenes", &CreatureStage::NubuBackScenes)
        .method("desThis", &CreatureStage::desThis)
        .method("LisMusic", &CreatureStage::LisMusic)
        .method("music", &CreatureStage::music)
        .method("Closemusic", &CreatureStage::Closemusic)
        .method("check_music", &CreatureStage::check_music)
        .method("order_nubu_water", &CreatureStage::order_nubu_water)
        .method("order_nubu_muck", &CreatureStage::order_nubu_muck)
        .method("order_find_water", &CreatureStage::order_find_water)
        .method("order_find_muck", &CreatureStage::order_find_muck)
        .method("ins_prop", &CreatureStage::ins_prop)
        .method("EnterImg", &CreatureStage::EnterImg)
        .method("OutImg", &CreatureStage::OutImg);
}
