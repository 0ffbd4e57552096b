/*
 * Decides whether the creature obeys an order and what it shows in reply. The fixed refusals read
 * the carried goods, the field, the creature record and the cool-down without changing them. The
 * willingness roll is the step with lasting effect: a refusal saves a new cool-down end, which the
 * fixed checks compare with the present time when it is passed back to them. The answer state and
 * the mood text both look at the farm creature's sleep and mood.
 */
#include "creature/StageOrders.h"

#include "creature/ColdTimeText.h"
#include "creature/StageLookups.h"
#include "creature/s_elf_AI.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "farm/earth_info_con.h"
#include "model/Member_Mascot.h"
#include "model/QelShare.h"
#include "state/DeviceTime.h"
#include "state/HubContext.h"
#include "state/earth_sql.h"
#include "state/earth_sql_creature.h"
#include "ui/text_type_public.h"

namespace creature {

// A living creature's record holds DefaultTime as its time of death. With no record at all the
// answer is false, so callers do not take it for dead.
bool creatureDead() {
    const Member_Mascot* m = HubContext::creature();
    return m && m->mm_dead_time != QelShare::DefaultTime;
}

const char* fieldOrderRefusal(bool water, bool out, const DateTime& coldTime) {
    std::int32_t carriedWater = 0, carriedMuck = 0;
    earth_sql_creature::check_save_water_muck(carriedWater, carriedMuck);
    const auto* meters = HubContext::portOn<earth_info_conPort>("earth_info");
    // Without the farm's meters the field counts as empty, so the two fullness checks let the
    // order through.
    const float field = meters ? (water ? meters->real_water() : meters->real_muck()) : 0.0f;
    if ((water ? carriedWater : carriedMuck) < 1) return water ? "努嚕已經沒水了" : "努嚕已經沒肥料了";
    // This must precede the next check, which would otherwise catch the same values: water at 101
    // is reported as too much, water at 85 as enough.
    if (water && field > 100) return "水已經過量了！";
    if (field >= (water ? 79.5f : 99.5f)) return water ? "水已經夠了" : "肥料已經夠了";
    if (creatureDead()) return "無法使用\n努嚕已死亡";
    if (out) return "努嚕正在外出中！";
    // Only an end later than now refuses; at the exact end the order is allowed again.
    if (coldTime > HubContext::now()) return water ? "努嚕現在不想澆水!" : "努嚕現在不想施肥!";
    return nullptr;
}

const char* findOrderRefusal(bool out, const DateTime& coldTime) {
    if (creatureDead()) return "無法使用\n努嚕已死亡";
    if (out) return "努嚕正在外出中！";
    if (coldTime > HubContext::now()) return "努嚕現在不想出門!";
    return nullptr;
}

bool rollWillingness(float intimacy, DateTime& coldTime, engine::Text* moodColdTime, engine::Text* moodText) {
    const auto kind = earth_sql_creature::GetSysMascot();
    // With no kind found p stays 0, and as no draw lies below 0 the order is refused unless the
    // creature's good mood raises p.
    std::int32_t p = kind ? kind->sm_out_probability : 0;
    if (const s_elf_AI* ai = farmCreature())
        if (ai->NubuStatus != Nubu_Status::Sleep && ai->NowNubuMood != Nubu_Mood::Angly &&
            ai->NowNubuMood != Nubu_Mood::Cry)
            p = 100;
    if (HubContext::random().rangeInclusive(0, 100) < p) return true;
    LocalInfo info = earth_sql::LoadLoacalInfo();
    // Intimacy shortens the wait: 0 gives 15 minutes, 50 gives 10 and 100 gives 5.
    const double minutes = 15 - 0.1 * static_cast<double>(intimacy);
    info.OutColdTime = LocalInfo::timeText(DeviceTime::addMinutes(HubContext::now(), minutes));
    // Read back from the text just stored, so the running countdown and the saved record agree on
    // the end.
    LocalInfo::readTime(info.OutColdTime, coldTime);
    if (auto* clock = moodColdTime ? moodColdTime->getComponent<ColdTimeText>() : nullptr) clock->ColdTime = coldTime;
    showMoodText(moodText, info);
    earth_sql::ChangeLocalInfo(info);
    return false;
}

void showMoodText(engine::Text* moodText, const LocalInfo& info) {
    DateTime end = LocalInfo::unsetTime();
    // An unreadable or already passed end leaves the label as it was.
    if (!LocalInfo::readTime(info.OutColdTime, end) || end <= HubContext::now()) return;
    const s_elf_AI* ai = farmCreature();
    // The live creature's state takes precedence; the saved state stands in when the creature is
    // not in the scene.
    const Nubu_Status rest = ai ? ai->NubuStatus : info.NubuStatus;
    const Nubu_Mood mood = ai ? ai->NowNubuMood : info.NubuMood;
    std::string word;
    if (rest == Nubu_Status::Sleep)
        word = "想睡覺";
    else if (mood == Nubu_Mood::Cry)
        word = "很難過";
    else if (mood == Nubu_Mood::Angly)
        word = "很生氣";
    else if (mood == Nubu_Mood::None)
        word = "情緒不穩定";
    if (moodText) moodText->text = "努嚕現在" + word + "，請      分鐘後再按";
}

// Sleep outranks mood, so a creature that is asleep and angry gives a sleep answer. Without a
// creature, or in any other mood, the result is None whatever `willing` says.
CreatureStage::Enum_am_status answerStatus(bool willing) {
    using Status = CreatureStage::Enum_am_status;
    const s_elf_AI* ai = farmCreature();
    if (!ai) return Status::None;
    if (ai->NubuStatus == Nubu_Status::Sleep) return willing ? Status::SleepYes : Status::SleepNo;
    if (ai->NowNubuMood == Nubu_Mood::Angly) return willing ? Status::AngryYes : Status::AngryNo;
    if (ai->NowNubuMood == Nubu_Mood::Cry) return willing ? Status::CryYes : Status::CryNo;
    return Status::None;
}

void sayLine(engine::GameObject* talk, const std::string& line) {
    if (line.empty()) return;
    if (auto* writer = talk ? talk->getComponent<text_type_public>() : nullptr) {
        writer->text = line;
        writer->type_set();
    }
}

void endWash() {
    engine::GameObject* wash = engine::GameObject::find("nubu_wash");
    // With no washing in progress the hearts are left alone too.
    if (!wash) return;
    if (engine::GameObject* hearts = engine::GameObject::find("heart_parti"))
        if (auto* ps = hearts->getComponent<engine::ParticleSystem>()) ps->stop();
    engine::destroy(wash);
}

}  // namespace creature
