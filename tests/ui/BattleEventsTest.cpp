// The animation-event hub's pest-battle and sound methods: the attack pointer, the side
// buttons, the win-and-collect control, the prize smoke and its starter, the way out of the
// battle and the throttled one-shot.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Registry.h"
#include "engine/draw/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "tests/support/CapturedLog.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/animation_evnt.h"
#include "ui/ports/battle_atk_powPort.h"
#include "ui/ports/battle_button_managerPort.h"

namespace uitest {
namespace {

// Keeps the last flag it was given. It is attached directly by the test and not through the
// registry, so unlike the two types below it has no bind.
struct Pointer : engine::Component, battle_atk_powPort {
    bool moving = false;
    void setStart_move(bool m) override { moving = m; }
};

struct Controller : engine::Component, battle_button_managerPort {
    // Static, because in the leaving test the test holds no pointer to any controller; a count per
    // instance could not be read there.
    static inline int leaves = 0;
    engine::GameObject* control = nullptr;
    engine::GameObject* take_button_object() override { return control; }
    void WinAndGet() override { ++leaves; }
    static void bind(engine::TypeBuilder<Controller>&) {}
};

struct Gift : engine::Component {
    static void bind(engine::TypeBuilder<Gift>&) {}
};

class BattleEvents : public ToolkitFixture {
protected:
    // The static count outlives a test, so it is zeroed before each one.
    BattleEvents() {
        Controller::leaves = 0;
        hub = engine::GameObject::create("hub")->addComponent<animation_evnt>();
    }
    // Autoplay is switched off so that a later isPlaying() can come from the hub's call alone.
    engine::ParticleSystem* effect(const char* name) {
        auto* p = engine::GameObject::create(name)->addComponent<engine::ParticleSystem>();
        p->playOnAwake = false;
        return p;
    }
    animation_evnt* hub = nullptr;
};

// Each object starts in the opposite state (pointer still, images red, control inactive), so every
// expectation proves a change made by the hub.
TEST_F(BattleEvents, ThePointerStartsTheSideButtonsTurnWhiteAndTheCollectControlShows) {
    auto* pointer = engine::GameObject::create("atk_pow_triangle")->addComponent<Pointer>();
    auto* left = engine::GameObject::createRect("def_left")->addComponent<engine::Image>();
    auto* right = engine::GameObject::createRect("def_right")->addComponent<engine::Image>();
    left->color = right->color = engine::Color::red();
    auto* controller = engine::GameObject::create("button_manager")->addComponent<Controller>();
    controller->control = engine::GameObject::create("take_button");
    controller->control->setActive(false);
    hub->start_triangle_move();
    hub->color_go_back();
    hub->take_button();
    EXPECT_TRUE(pointer->moving);
    EXPECT_EQ(left->color, engine::Color::white());
    EXPECT_EQ(right->color, engine::Color::white());
    EXPECT_TRUE(controller->control->activeSelf());
}

// The prize object starts bare. The type is registered under the name "battle_bug_gift", and
// smoke_go is expected to attach it to "bug_gift_ani". The side effects must still be idle then,
// since they belong to the second call, gift_smoke_go.
TEST_F(BattleEvents, TheSmokeRestartsAndThePrizeAnimationGetsItsStarter) {
    eng.registry().add<Gift>("battle_bug_gift");
    engine::ParticleSystem* smoke = effect("smoke");
    engine::ParticleSystem* left = effect("bug_gift_smoke_left");
    engine::ParticleSystem* right = effect("bug_gift_smoke_right");
    engine::GameObject* gift = engine::GameObject::create("bug_gift_ani");
    hub->smoke_go();
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_NE(gift->getComponent<Gift>(), nullptr);
    EXPECT_FALSE(left->isPlaying());
    hub->gift_smoke_go();
    EXPECT_TRUE(left->isPlaying());
    EXPECT_TRUE(right->isPlaying());
}

// With no controller type registered the call only leaves its name in the log. Once the type is
// registered, the same call reaches WinAndGet although the scene holds no controller.
TEST_F(BattleEvents, LeavingTheBattleUsesABareControllerAndWithoutOneNothingHappens) {
    {
        CapturedLog log;
        hub->BattlBackScence();
        EXPECT_EQ(Controller::leaves, 0);
        EXPECT_TRUE(log.contains("BattlBackScence"));
    }
    eng.registry().add<Controller>("battle_button_manager");
    hub->BattlBackScence();
    EXPECT_EQ(Controller::leaves, 1);
    EXPECT_EQ(engine::GameObject::find("button_manager"), nullptr) << "no scene object is made for it";
}

// Times run from the first play. The call at 2.9 s is refused; the one at 3.1 s plays, which also
// shows that a refused call does not restart the wait, as only 0.2 s have passed since it.
TEST_F(BattleEvents, TheOneShotPlaysAtMostOnceInThreeSeconds) {
    sound("audio_soundEffect");
    eng.step();
    const std::string clip = "2-4_26";  // the clip "NUbuSound/2-4_26" by its name
    hub->PlaySoundEffect();
    EXPECT_EQ(plays(clip), 1) << "the first always plays";
    eng.step(1, 2.9);
    hub->PlaySoundEffect();
    EXPECT_EQ(plays(clip), 1);
    eng.step(1, 0.2);
    hub->PlaySoundEffect();
    EXPECT_EQ(plays(clip), 2);
}

TEST_F(BattleEvents, TheSoundControlsReachTheMusicAndTheParentsEffects) {
    engine::GameObject* camera = engine::GameObject::create("Main Camera");
    camera->setTag("MainCamera");
    camera->addComponent<engine::Camera>();
    auto* musicSource = camera->addComponent<engine::AudioSource>();
    hub->CloseVolume();
    EXPECT_EQ(musicSource->volume, 0);
    hub->OpenVolume();
    EXPECT_EQ(musicSource->volume, 0.5f);

    // The hub and the "sound" object become siblings under one panel, because the effects are
    // looked up through the hub's parent and not below the hub itself.
    engine::GameObject* parent = engine::GameObject::create("panel");
    hub->transform()->setParent(parent->transform());
    engine::GameObject* sounds = engine::GameObject::create("sound", parent->transform());
    for (const char* name : {"effect1", "effect2", "effect3"}) {
        auto* s = engine::GameObject::create(name, sounds->transform())->addComponent<engine::AudioSource>();
        // Without this the step below could start the sources and add plays that the hub did not
        // ask for.
        s->playOnAwake = false;
        s->setClip(engine::AudioClip::named(std::string("sound/") + name));
    }
    eng.step();
    // The middle effect is played alone first, so a mix-up between number and source shows before
    // the other two are summed.
    hub->PlaySoundEffect2();
    EXPECT_EQ(plays("effect2"), 1);
    EXPECT_EQ(plays("effect1") + plays("effect3"), 0);
    hub->PlaySoundEffect1();
    hub->PlaySoundEffect3();
    EXPECT_EQ(plays("effect1") + plays("effect3"), 2);
}

}  // namespace
}  // namespace uitest
