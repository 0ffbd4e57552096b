// Sound effects and music: named effects and their timing, a disabled source staying silent,
// the scene sound manager's clips, the stored switches applied at start and by the toggles,
// and the rain sound.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Toggle.h"
#include "model/Es2_savelist.h"
#include "platform/services/Services.h"
#include "state/earth_sql.h"
#include "ui/SoundManager.h"
#include "ui/SoundSwitches.h"
#include "ui/audio_soundEffect.h"
#include "ui/music_con.h"
#include "ui/sound_check.h"
#include "ui/sound＿effect_con.h"

namespace {

// Sounds are checked by counting plays in the recording backend, or by looking at whether a source
// is enabled. The stored switches are read when a component starts, so a test stores them first,
// then creates the components and steps the engine.
class SoundTest : public uitest::ToolkitFixture {
protected:
    // Builds a player with clips for the effects under test and none for Select. playOnAwake is
    // off so that only requested effects are counted. Clips are set by path, such as "sound/upup",
    // but counted by their last part, "upup".
    audio_soundEffect* player() {
        engine::GameObject* g = engine::GameObject::create("audio_soundEffect");
        g->addComponent<engine::AudioSource>()->playOnAwake = false;
        auto* p = g->addComponent<audio_soundEffect>();
        p->Add = {"sound/add_1", "sound/add_2"};
        p->EnergyUp = "sound/energy";
        p->UpUpSounEffect = "sound/upup";
        p->Wind = "sound/wind";
        p->EatFruit = {"sound/eat_1", "sound/eat_2", "sound/eat_3"};
        p->ExeGet = "sound/exe";
        return p;
    }
    // Writes both switches to the stored settings. Components that have already started are not
    // told, so call this before creating those that should obey the new values.
    static void storeSwitches(bool music, bool effects) {
        ui::storeMusic(music);
        ui::storeSoundEffect(effects);
    }
};

// Some effects start several clips at once and others later. EnergyUp starts three immediately and
// repeats "energy" after 0.2 s; EatFruit starts two and leaves the third for later.
TEST_F(SoundTest, NamedEffectsAndTheirLaterParts) {
    audio_soundEffect* p = player();
    eng.step();
    p->PlaySoundEffect(audio_soundEffect::SoundName::EnergyUp);
    EXPECT_EQ(plays("upup") + plays("wind") + plays("energy"), 3);
    // The repeat must not have happened after 6 steps but must have by the 13th, which brackets
    // the delay from both sides.
    eng.step(6);
    EXPECT_EQ(plays("energy"), 1);
    eng.step(7);
    EXPECT_EQ(plays("energy"), 2) << "again 0.2 s later";
    p->PlaySoundEffect(audio_soundEffect::SoundName::EatFruit);
    EXPECT_EQ(plays("eat_1") + plays("eat_2"), 2);
    // One long step of 1.6 s carries the clock past the delay of the third clip.
    eng.step(1, 1.6);
    EXPECT_EQ(plays("eat_3"), 1);
    p->PlaySoundEffect(audio_soundEffect::SoundName::Add);
    // Just one of the two Add clips is played. The sum is compared, so either choice passes.
    EXPECT_EQ(plays("add_1") + plays("add_2"), 1);
    // A value with no matching effect, then an effect without a clip. No count follows: the calls
    // only have to return normally.
    p->PlaySoundEffect(static_cast<audio_soundEffect::SoundName>(42));
    p->PlaySoundEffect(audio_soundEffect::SoundName::Select);  // no clip set
}

TEST_F(SoundTest, ADisabledSourceStaysSilent) {
    audio_soundEffect* p = player();
    eng.step();
    p->getComponent<engine::AudioSource>()->setEnabled(false);
    // The static call names no player, so it has to reach the one created above. player() gives
    // ExeGet a clip, so the zero count comes from the disabled source and not from a missing clip.
    audio_soundEffect::play(audio_soundEffect::SoundName::ExeGet);
    EXPECT_EQ(plays("exe"), 0);
}

TEST_F(SoundTest, SceneManagerPlaysClipsByNameAndIndexAndAppliesTheSwitches) {
    storeSwitches(true, true);
    engine::GameObject* g = engine::GameObject::create("SoundManager");
    g->addComponent<engine::AudioSource>()->playOnAwake = false;
    auto* m = g->addComponent<SoundManager>();
    m->audioClips = {"sound/jump", "sound/coin"};
    eng.step();
    EXPECT_EQ(SoundManager::m_soundmanager.get(), m);
    // The list has two clips, at indices 0 and 1. The calls with -1 and 2 sit just outside either
    // end and must play nothing.
    m->PlaySoundEffect(-1);
    m->PlaySoundEffect(2);
    EXPECT_EQ(plays("jump") + plays("coin"), 0);
    m->PlaySoundEffect(1);
    m->PlaySoundEffect(std::string("jump"));
    // An unknown name is ignored, so the total stays at 2: coin by index and jump by name.
    m->PlaySoundEffect(std::string("nothing"));
    EXPECT_EQ(plays("jump") + plays("coin"), 2);

    // Stored before the second manager exists, because a manager applies the switches in its first
    // step.
    storeSwitches(false, false);
    engine::GameObject* quiet = engine::GameObject::create("SoundManager2");
    auto* own = quiet->addComponent<engine::AudioSource>();
    auto* child = engine::GameObject::create("step", quiet->transform())->addComponent<engine::AudioSource>();
    auto* music = engine::GameObject::create("music")->addComponent<engine::AudioSource>();
    auto* m2 = quiet->addComponent<SoundManager>();
    // The music source is on an unrelated object, so this field is the manager's link to it. The
    // other two sources are on the manager's own object and on its child.
    m2->BackGroundMusic = music;
    eng.step();
    EXPECT_FALSE(own->enabled());
    EXPECT_FALSE(child->enabled());
    EXPECT_FALSE(music->enabled());
}

// Starts with music off and effects on, checks that toggles and sources show this, then flips
// both. The opposite values make a mix-up of the two switches visible.
TEST_F(SoundTest, TogglesShowStoreAndApplyTheSwitches) {
    storeSwitches(false, true);
    // music_con is given no source. The music it controls is the one on the object tagged
    // MainCamera.
    engine::GameObject* cam = engine::GameObject::create("Main Camera");
    cam->setTag("MainCamera");
    cam->addComponent<engine::Camera>();
    auto* music = cam->addComponent<engine::AudioSource>();
    engine::GameObject* musicToggle = engine::GameObject::createRect("music_toggle", mainCanvas->transform());
    auto* mt = musicToggle->addComponent<engine::Toggle>();
    auto* mc = musicToggle->addComponent<music_con>();
    auto* sickle = sound("sickle");
    engine::GameObject* effectsToggle = engine::GameObject::createRect("effects_toggle", mainCanvas->transform());
    auto* et = effectsToggle->addComponent<engine::Toggle>();
    auto* ec = effectsToggle->addComponent<sound＿effect_con>();
    eng.step();
    EXPECT_FALSE(mt->isOn);
    EXPECT_FALSE(music->enabled());
    EXPECT_TRUE(et->isOn);
    EXPECT_TRUE(sickle->enabled());

    // The toggles are changed without notification and their handlers called by hand, so each
    // handler runs exactly once.
    mt->setIsOnWithoutNotify(true);
    mc->close_music();
    et->setIsOnWithoutNotify(false);
    ec->toggle_check();  // no rain objects in this scene
    EXPECT_TRUE(music->enabled());
    EXPECT_FALSE(sickle->enabled());
    // The fixture's window sound is silenced as well as sickle, so the effects switch reaches
    // sources the toggle was never given. The camera's music source stays enabled through the same
    // call.
    EXPECT_FALSE(engine::GameObject::find("audio_open")->getComponent<engine::AudioSource>()->enabled());
    ui::SoundSwitches stored = ui::storedSoundSwitches();
    EXPECT_TRUE(stored.music);
    EXPECT_FALSE(stored.sound_effect);
}

TEST_F(SoundTest, RainSoundFollowsTheSwitchAndTheEmission) {
    // Returns the particle system and the audio source, the two parts the test changes or reads.
    auto rainObject = [&](const char* name) {
        engine::GameObject* g = engine::GameObject::create(name);
        auto* ps = g->addComponent<engine::ParticleSystem>();
        auto* source = g->addComponent<engine::AudioSource>();
        g->addComponent<sound_check>();
        return std::pair{ps, source};
    };
    auto [rain, rainSound] = rainObject("rain_small");
    eng.step();
    EXPECT_TRUE(rainSound->enabled());
    EXPECT_FLOAT_EQ(rainSound->volume, 1);
    // With no emission the volume drops to 0 on the next step, so the sound is adjusted while
    // running and not just at start.
    rain->rateOverTimeMultiplier = 0;
    eng.step();
    EXPECT_FLOAT_EQ(rainSound->volume, 0);

    // The whole record is loaded, changed in one field and stored again, which leaves the other
    // settings as they were.
    LocalInfo info = earth_sql::LoadLoacalInfo();
    info.RainEffect = false;
    earth_sql::ChangeLocalInfo(info);
    // A second rain object is needed because the stored switch is applied when sound_check starts.
    auto [off, offSound] = rainObject("rain_thunder");
    (void)off;
    eng.step();
    EXPECT_FALSE(offSound->enabled());
}

}  // namespace
