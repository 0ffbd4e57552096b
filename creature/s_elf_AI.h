#pragma once
// s_elf_AI (on "s_elf"): the creature's day on the farm. It decides from the device clock and
// its kind's sleep probability whether the creature is up, sitting or asleep, keeps that in
// the device record so it survives restarts, rolls its mood, walks its movement target
// "s_elf_rig_target_MX" between the home spot above the field, the camera view and the rest
// spots of "RestPos(Club)", shelters it from rain, sends its body "elf_v7_3d" to water or
// fertilise the field with what it carries, cheers after a big harvest and runs the hub's
// needs decay every 10 seconds. Its numbers change only through the hub's rules.
#include <cstdint>
#include <string>
#include <vector>

#include "creature/FieldCreature.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "model/DateTime.h"
#include "state/LocalInfo.h"
#include "state/Nubu_Mood.h"
#include "state/Nubu_Status.h"
#include "state/ports/s_elf_AIPort.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine
class earth_info_conPort;
class nubu_go_out_managerPort;
class weather_managerPort;

class s_elf_AI : public FieldCreature, public s_elf_AIPort {
public:
    static void bind(engine::TypeBuilder<s_elf_AI>& type);

    s_elf_AI() : FieldCreature(-40.78f) {}

    std::int32_t planting_crop_ = 0;
    bool order_muck = false, order_water = false;
    engine::Vector3 elf_pos;
    float update_nubu_str = 0;
    float update_obj = 0;
    engine::Ref<engine::SpriteRenderer> elf_v7_3d_sprr;
    float checkTime = 0;
    Nubu_Status NubuStatus = Nubu_Status::None;
    DateTime NextCheckTime = LocalInfo::unsetTime();
    std::vector<engine::Vector3> SitPos, SleepPos;
    engine::Vector3 TsitPos, TSleepPos;
    engine::Vector3 NonePos;
    engine::Ref<engine::SpriteRenderer> TSitSPrite, TSleepSprite;
    bool Inplace = false;
    bool ChangeMap = false;
    bool TestBool = false;
    bool updatechecktime = false;
    engine::Vector3 RainSleepPos;
    engine::Ref<engine::SpriteRenderer> RainSleepSprite;
    bool boolSleepWithRain = false;
    DateTime ChangeMoodTime = LocalInfo::unsetTime();
    Nubu_Mood NowNubuMood = Nubu_Mood::None;
    bool SetPos = false;
    bool UIFindNubu = false;
    engine::Ref<engine::ParticleSystem> waterEffect, muckEffect;
    bool re_ok = true;
    bool muck_and_water = false;

    // s_elf_AIPort
    void setCheckTime(float seconds) override { checkTime = seconds; }
    void setNowNubuMood(Nubu_Mood mood) override { NowNubuMood = mood; }
    std::int32_t planting_crop() const override { return planting_crop_; }
    void setPlanting_crop(std::int32_t count) override { planting_crop_ = count; }
    void update_time(std::int32_t fruit) override { FieldCreature::update_time(fruit); }
    // The work animations' end (watering, fertilising).
    void water_time_over() override { workOver(false); }
    void muck_time_over() override { workOver(true); }

    void CheckNUbuStatus();
    void NubuAiMain();
    void LoadWearing(engine::SpriteRenderer* sprPos);
    void MissionComplete();
    void order_go_muck();
    void order_go_water();
    void muck();
    Nubu_Mood ChangeMood(LocalInfo& saved);
    // The mood of two rolls a and b (0 to 100) for a kind's anger and tears chances.
    static Nubu_Mood moodFor(int a, int b, int angry, int strong);

    // A run to the field or a cheer is under way: the body goes where the runs send it
    // instead of following the movement target.
    bool atWork() const;

    // The kind's sleep probability, read from the catalogue once per kind.
    std::int32_t sleepProbability();

protected:
    void start() override;
    void update() override;

private:
    void lookUpField();
    void objectsEvery5s();
    void CheckInplace();
    void followCamera();
    void cameraStep();
    void SitDownPro();
    void SleepPro();
    void SleepWithRainPro();
    void SleepSuddenlyRain();
    void earthCheck();
    void GetUpWork();
    // One frame of a run to the field; true on the frame the body and the target arrived.
    bool stepToField(const engine::Vector3& fieldPoint);
    bool orderedRun(bool fertilise);
    void workOver(bool fertilise);
    void LoadLocalinfo();
    void restAt(engine::SpriteRenderer* sprite, const engine::Vector3& spot);
    void rainSpot();
    engine::Routine rainAfterFirstFrame();
    // The movement target one step nearer to `to`; true once within `arrive` of it.
    bool stepTarget(const engine::Vector3& to, float fraction, float arrive);
    void showPlain(bool shown);
    void hideRestSprite();
    bool raining() const;
    bool out();
    // The body of the sprite "elf_v7_3d" looked up at the start, or the scene's.
    engine::GameObject* body() const override;
    earth_info_conPort* gauge() const;
    weather_managerPort* weather() const;

    engine::Ref<engine::GameObject> earthInfo_;
    engine::Ref<engine::GameObject> weather_;
    engine::Ref<engine::Component> outManager_;
    // A work animation plays at the field until its end event.
    bool working_ = false;
    std::string probabilityKind_;
    std::int32_t probability_ = 0;
    bool probabilityRead_ = false;
};
