// The creature clips' events reach their creature parts by name, as an animation raises them:
// the farm creature's jobs and gauges, the watering particles, the stage creature's hearts,
// talk, bath sound, smoke, outing and return, and the egg; the frame rate asked at creation.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/Registrations.h"
#include "engine/core/FrameRate.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "state/earth_sql.h"
#include "state/ports/earth_info_conPort.h"
#include "state/ports/s_elf_AIPort.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/animation_evnt.h"
#include "ui/go_die_in_3ss.h"
#include "ui/text_type_public.h"

namespace uitest {
namespace {

struct Gauge : engine::Component, earth_info_conPort {
    int refreshed = 0;
    float real_water() const override { return 0; }
    float real_muck() const override { return 0; }
    float water_value() const override { return 0; }
    float reduce_water() const override { return 0; }
    void update_info() override { ++refreshed; }
};

struct FarmCreature : engine::Component, s_elf_AIPort {
    int watered = 0, mucked = 0;
    void setCheckTime(float) override {}
    void setNowNubuMood(Nubu_Mood) override {}
    std::int32_t planting_crop() const override { return 0; }
    void setPlanting_crop(std::int32_t) override {}
    void update_time(std::int32_t) override {}
    void water_time_over() override { ++watered; }
    void muck_time_over() override { ++mucked; }
};

class HubCreatureEvents : public ToolkitFixture {
protected:
    HubCreatureEvents() {
        app::registerAllComponents(eng.registry());
        gauge = engine::GameObject::create("earth_info")->addComponent<Gauge>();
        water = particles("water_V1");
        hearts = particles("find_nubu_particle");
        boss = engine::GameObject::create("find_nubu_boss")->addComponent<engine::SpriteRenderer>();
        engine::GameObject::create("bone_1", boss->transform());
        engine::GameObject* talkObject = engine::GameObject::create("nubu_talk");
        talk = talkObject->addComponent<text_type_public>();
        wash = sound("audio_nubu_wash");
        egg = engine::GameObject::create("QQNuru");

        engine::GameObject* farm = engine::GameObject::create("elf");
        farmHub = farm->addComponent<animation_evnt>();
        creature = engine::GameObject::create("s_elf", farm->transform())->addComponent<FarmCreature>();
        engine::GameObject* stage = engine::GameObject::create("stage_clip", boss->transform());
        stageHub = stage->addComponent<animation_evnt>();
        stage->addComponent<engine::SpriteRenderer>();
        eng.step();
    }
    engine::ParticleSystem* particles(const char* name) {
        auto* p = engine::GameObject::create(name)->addComponent<engine::ParticleSystem>();
        p->playOnAwake = false;
        p->looping = true;
        return p;
    }
    // Raised as a clip raises it: by name, on the object's hub.
    void raise(animation_evnt& hub, const std::string& event) { ASSERT_TRUE(eng.registry().call(hub, event)) << event; }

    Gauge* gauge = nullptr;
    engine::ParticleSystem* water = nullptr;
    engine::ParticleSystem* hearts = nullptr;
    engine::SpriteRenderer* boss = nullptr;
    text_type_public* talk = nullptr;
    engine::AudioSource* wash = nullptr;
    engine::GameObject* egg = nullptr;
    animation_evnt* farmHub = nullptr;
    FarmCreature* creature = nullptr;
    animation_evnt* stageHub = nullptr;
};

TEST_F(HubCreatureEvents, EachClipEventReachesItsCreaturePart) {
    struct Case {
        const char* event;
        bool farm;
        std::function<bool()> reached;
    };
    const Case cases[] = {
        {"water_time_over", true, [&] { return creature->watered == 1 && creature->mucked == 0; }},
        {"muck_time_over", true, [&] { return creature->mucked == 1; }},
        {"reduce_nubu_str", true, [&] { return gauge->refreshed == 1; }},
        {"water_particle_go", true, [&] { return water->isPlaying(); }},
        {"play_eat_nubu_particle", false, [&] { return hearts->isPlaying(); }},
        {"play_nubu_talk", false, [&] { return talk->go_type && talk->speak_time == 1; }},
        {"EggBreakEvent", false, [&] { return !egg->activeSelf(); }},
        {"nubu_go_out", false, [&] { return !stageHub->getComponent<engine::SpriteRenderer>()->enabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        raise(c.farm ? *farmHub : *stageHub, c.event);
        EXPECT_TRUE(c.reached());
    }
    EXPECT_EQ(gauge->refreshed, 1) << "no other event refreshes the gauges";
}

TEST_F(HubCreatureEvents, TheEatingHeartsPlayOnlyWhenTheHubMatchesTheStageCreatureBeingDrawn) {
    struct Case {
        bool hubEnabled, bossDrawn, plays;
    };
    for (const Case c :
         {Case{true, true, true}, Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.hubEnabled << c.bossDrawn);
        hearts->stop(true, true);
        stageHub->setEnabled(c.hubEnabled);
        boss->setEnabled(c.bossDrawn);
        stageHub->play_eat_nubu_particle();
        EXPECT_EQ(hearts->isPlaying(), c.plays);
    }
}

TEST_F(HubCreatureEvents, TheWashSoundPlaysAtMostOnceEveryThirtySeconds) {
    const int before = plays("audio_nubu_wash");
    stageHub->play_wash_sound();
    eng.step(1, 10);
    stageHub->play_wash_sound();
    EXPECT_EQ(plays("audio_nubu_wash"), before + 1) << "a second bath clip within 30 s is silent";
    eng.step(1, 21);
    stageHub->play_wash_sound();
    EXPECT_EQ(plays("audio_nubu_wash"), before + 2);
}

TEST_F(HubCreatureEvents, TheAppearanceSmokeSitsOnTheCreatureFirstAndOnTheCanvasAfter) {
    earth_sql::findNubuSmoke = false;
    stageHub->getComponent<engine::SpriteRenderer>()->setEnabled(false);
    stageHub->play_find_effect_jump();
    EXPECT_FALSE(engine::GameObject::find("find_nubu_effect(Clone)")) << "not drawn: no smoke";
    EXPECT_FALSE(earth_sql::findNubuSmoke);

    stageHub->getComponent<engine::SpriteRenderer>()->setEnabled(true);
    stageHub->play_find_effect_jump();
    engine::Transform* bone = boss->transform()->find("bone_1");
    ASSERT_EQ(bone->childCount(), 1);
    engine::Transform* first = bone->child(0);
    EXPECT_TRUE(first->child(0)->gameObject()->getComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_TRUE(first->gameObject()->getComponent<go_die_in_3ss>());
    EXPECT_TRUE(earth_sql::findNubuSmoke);

    stageHub->play_find_effect_jump();
    EXPECT_EQ(bone->childCount(), 1);
    EXPECT_EQ(mainCanvas->transform()->childCount(), 1) << "the second smoke goes to the canvas";
}

TEST_F(HubCreatureEvents, TheStageCreatureComesBackAndItsStandInGoes) {
    boss->setEnabled(false);
    engine::GameObject* jump = engine::GameObject::create("Jump");
    engine::GameObject* root = engine::GameObject::create("panel");
    boss->transform()->setParent(root->transform(), false);
    jump->transform()->setParent(root->transform(), false);
    raise(*jump->addComponent<animation_evnt>(), "nubuBossBack");
    eng.step();
    EXPECT_TRUE(boss->enabled());
    EXPECT_FALSE(engine::GameObject::find("Jump"));
}

TEST_F(HubCreatureEvents, AnyInstanceEvenABareOneAsksForSixtyFramesASecond) {
    engine::FrameRate::setTarget(30);
    animation_evnt bare;
    EXPECT_EQ(engine::FrameRate::target(), 60);
}

}  // namespace
}  // namespace uitest
