// Music mode and the wash on the creature stage: the music panel's refusals, the rise of
// intimacy once a second from 5 s after the start up to 30 points above it (never above 100),
// the save when music is switched off, the unsaved end when the stage closes, and the wash
// that ends by itself after 15 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageFixture.h"
#include "creature/nubu_wash.h"
#include "model/Member_Mascot_Event.h"
#include "model/QelShare.h"
#include "ui/lerp_move_ani_public.h"

namespace creaturetest {
namespace {

// One sample for each tick, read just after the frame in which the tick happened, so shown, text
// and stored can be compared with each other.
struct Tick {
    double at;  // seconds after the start
    float shown;
    std::string text;
    float stored;
};

// Fixture for music mode: startAt switches it on from a known value, play runs frames and collects
// the ticks, and musicObject tells whether the music figure is there.
class Music : public StageTest {
protected:
    // Sets the shown value and the record to the same number, so both can be held to one
    // expectation. Music must be off beforehand, because music() is a toggle and would otherwise
    // switch it off.
    void startAt(float intimacy) {
        stage->intimae = intimacy;
        creature().mm_intimate = FloatText::toDecimal(intimacy);
        stage->music();
    }
    // Plays `seconds` of frames and reports every tick (a move of the next tick's time).
    std::vector<Tick> play(double seconds) {
        std::vector<Tick> ticks;
        // A tick is recognised by update_time moving on, so the baseline is taken before the first
        // frame.
        float next = stage->update_time;
        // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the
        // quotient lands just below a whole number.
        const int n = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 1; i <= n; ++i) {
            eng.step(1, kFrame);
            if (stage->update_time != next) {
                next = stage->update_time;
                ticks.push_back({i * kFrame + elapsed, stage->intimae, heartText(), stored()});
            }
        }
        // Advances by the frames really run, not by the seconds asked for, so a later play
        // continues on the same clock.
        elapsed += n * kFrame;
        return ticks;
    }
    engine::GameObject* musicObject() const {
        engine::Transform* t = root->transform()->find("nubu_music(Clone)");
        return t ? t->gameObject() : nullptr;
    }
    double elapsed = 0;
};

TEST_F(Music, IntimacyRisesOnceASecondAfterFiveSecondsUpToItsCeiling) {
    struct Case {
        float start;
        float ceiling;
        // Each tick adds 1, so 50.5 needs 30 ticks to reach 80.5, and 80 needs only 20 to reach
        // 100.
        int ticksToCeiling;
    } cases[] = {{50.5f, 80.5f, 30}, {80, 100, 20}};
    for (const Case& c : cases) {
        elapsed = 0;
        startAt(c.start);
        // Right after the start the limit is plain start + 30, so the second case reads 110 here
        // and 100 only once ticks have run.
        EXPECT_EQ(stage->max_add_intimate, c.start + 30) << "capped at the first tick";
        const std::vector<Tick> ticks = play(40);
        // Ticks near 5, 6 ... 39 s make 35. They keep coming after the ceiling is reached, which
        // is why both cases count the same number.
        ASSERT_EQ(ticks.size(), 35u) << c.start;
        EXPECT_NEAR(ticks.front().at, 5, 1.5 * kFrame) << "the first tick comes 5 s after the start";
        // Tick n is due at 4 + n seconds: the 30th at 34 s, the 20th at 24 s. The half second of
        // tolerance takes up the small delay that builds up from tick to tick.
        EXPECT_NEAR(ticks[c.ticksToCeiling - 1].at, 4 + c.ticksToCeiling, 0.5) << c.start;
        for (std::size_t k = 0; k < ticks.size(); ++k) {
            // k counts from 0, so tick k + 1 has added k + 1 points: from 80, index 4 gives 85,
            // and from index 19 on the value stays at 100.
            const float expected = std::min(c.start + static_cast<float>(k + 1), c.ceiling);
            EXPECT_FLOAT_EQ(ticks[k].shown, expected) << c.start << " tick " << k + 1;
            EXPECT_FLOAT_EQ(ticks[k].stored, expected) << c.start << " tick " << k + 1;
        }
        EXPECT_EQ(stage->max_add_intimate, c.ceiling);
        // At the ceiling of 100 the text runs one tick behind the value: index 18 is 99, index 19
        // is 100 but still reads 99%, and index 20 catches up.
        if (c.ceiling == 100) {
            EXPECT_EQ(ticks[18].text, "99%");
            EXPECT_EQ(ticks[19].text, "99%") << "the tick that reaches 100 leaves the text";
            EXPECT_EQ(ticks[20].text, "100%") << "the next tick writes 100";
        } else {
            EXPECT_EQ(ticks[0].text, "51.5%");
            EXPECT_EQ(ticks[29].text, "80.5%");
            EXPECT_EQ(ticks[34].text, "80.5%");
        }
        // Ends music before the next case; left running, the toggle in startAt would switch it off
        // instead of on.
        stage->check_music();
        eng.step(1, kFrame);
    }
    EXPECT_EQ(link.mascotUploads, 0) << "the ticks only change the record in memory";
}

TEST_F(Music, SwitchingOnHidesTheCreatureBehindTheMusicAndEndsAWash) {
    engine::GameObject* wash = engine::GameObject::create("nubu_wash", root->transform());
    wash->addComponent<nubu_wash>();
    eng.step(1, kFrame);
    // Drops the sounds logged during setup, so the exact counts below cover only the switch to
    // music.
    audio->clear();
    startAt(40);
    eng.step(1, kFrame);
    EXPECT_FALSE(engine::GameObject::find("nubu_wash")) << "music ends a wash";
    ASSERT_TRUE(musicObject());
    EXPECT_EQ(stage->name, "nubu_music(Clone)");
    EXPECT_FALSE(boss->activeSelf());
    EXPECT_TRUE(stage->lis_music_);
    EXPECT_TRUE(stage->heart_parti->activeSelf());
    // Since the animator is flipped, each start has to be paired with one stop; the switching-off
    // test finds it enabled again.
    EXPECT_FALSE(stage->heart_ani->enabled()) << "the heart's animator is toggled";
    EXPECT_EQ(audio->plays("audio_nubu_music"), 1);
    EXPECT_EQ(audio->plays("audio_open"), 1);
    EXPECT_EQ(stops("Main Camera"), 1) << "the background music stops";
}

// Both ways of switching off upload once and save 52, the value on screen. With intim_100 set, 100
// is saved instead, although the stage had reached only 52.
TEST_F(Music, SwitchingOffSavesTheShownValue) {
    struct Case {
        const char* how;
        bool intim100;
        float saved;
    } cases[] = {{"music", false, 52}, {"Closemusic", false, 52}, {"music", true, 100}};
    engine::GameObject* status = engine::GameObject::createRect("UI_Status", canvas->transform());
    for (const Case& c : cases) {
        // Hidden before each case, so that finding it active afterwards proves this call brought
        // it back. Closemusic does so, while music() leaves it hidden.
        status->setActive(false);
        stage->UI_Status = status;
        stage->intim_100 = c.intim100;
        startAt(40);
        // Twelve ticks from about 5 s to 16 s take 40 to 52. The 13th is nominally due at 17 s but
        // runs slightly late, so a longer play here could let it in and change the saved value.
        play(17.05);
        ASSERT_FLOAT_EQ(stage->intimae, 52) << "12 ticks";
        audio->clear();
        // The baseline is taken after the ticks, so the one extra upload can come only from
        // switching off.
        const int uploads = link.mascotUploads;
        if (std::string(c.how) == "music")
            stage->music();
        else
            stage->Closemusic();
        eng.step(1, kFrame);
        EXPECT_EQ(link.mascotUploads, uploads + 1) << c.how;
        EXPECT_FLOAT_EQ(stored(), c.saved) << c.how;
        EXPECT_FALSE(stage->intim_100);
        EXPECT_FALSE(musicObject());
        EXPECT_TRUE(boss->activeSelf());
        EXPECT_FALSE(stage->lis_music_);
        EXPECT_FALSE(stage->heart_parti->activeSelf());
        EXPECT_TRUE(stage->heart_ani->enabled());
        EXPECT_EQ(audio->plays("audio_close"), 1);
        EXPECT_EQ(audio->plays("bgm_farm", "Main Camera"), 1) << "the background music plays again";
        EXPECT_EQ(status->activeSelf(), std::string(c.how) == "Closemusic") << "the status bar comes back";
        // A tick was due well within these 3 s, so an empty list shows that the ticking really
        // stopped.
        const std::vector<Tick> after = play(3);
        EXPECT_TRUE(after.empty()) << "no tick once off";
    }
}

// check_music is the way out without an upload: three ticks, near 5, 6 and 7 s, bring 60 to 63,
// and that gain remains in the record only.
TEST_F(Music, ClosingTheStageEndsMusicWithoutASave) {
    startAt(60);
    play(7.05);
    const int uploads = link.mascotUploads;
    stage->check_music();
    eng.step(1, kFrame);
    EXPECT_EQ(link.mascotUploads, uploads);
    EXPECT_FLOAT_EQ(stored(), 63) << "the ticks' gain stays in memory";
    EXPECT_FALSE(musicObject());
    EXPECT_TRUE(boss->activeSelf());
    EXPECT_FALSE(stage->lis_music_);
    EXPECT_TRUE(root->getComponent<find_nubu_check>()->close);

    // Second half, with music already off: the flag is reset and the creature hidden by hand, so
    // the call must set the first again and leave the second alone.
    root->getComponent<find_nubu_check>()->close = false;
    boss->setActive(false);
    stage->check_music();
    EXPECT_TRUE(root->getComponent<find_nubu_check>()->close) << "marked for closing without music too";
    EXPECT_FALSE(boss->activeSelf()) << "and nothing else changes";
}

// Death is tested before absence, so a creature that is both dead and out gets the message about
// death. An empty message in the table means the panel is expected.
TEST_F(Music, TheMusicPanelOpensOnlyForACreatureAtHome) {
    sceneParts();
    struct Case {
        const char* what;
        bool dead;
        bool out;
        const char* message;
    } cases[] = {
        {"dead", true, false, "無法使用\n努嚕已死亡"},
        {"dead and out", true, true, "無法使用\n努嚕已死亡"},
        {"out", false, true, "無法使用\n努嚕外出中"},
        {"at home", false, false, ""},
    };
    for (const Case& c : cases) {
        // DefaultTime in mm_dead_time marks a living creature; the dead cases use a real date.
        creature().mm_dead_time = c.dead ? DateTime(2024, 6, 3) : QelShare::DefaultTime;
        earth_sql::pubMemberMascotEvent.clear();
        if (c.out) earth_sql::pubMemberMascotEvent.emplace_back();
        ASSERT_TRUE(message());
        // Cleared for each case, so a refusal left by the case before can't pass for this one's
        // result.
        message()->text.clear();
        stage->LisMusic();
        // Read before any frame runs, so the mask's order has to be set inside LisMusic itself.
        EXPECT_EQ(maskOrder(), *c.message ? 129 : 400) << c.what;
        eng.step(1, kFrame);
        EXPECT_EQ(message()->text, c.message) << c.what;
        engine::GameObject* panel = engine::GameObject::find("canvas_500/music_info(Clone)");
        EXPECT_EQ(panel != nullptr, *c.message == 0) << c.what;
        if (panel) {
            EXPECT_TRUE(panel->getComponent<lerp_move_ani_public>()->go_move) << "slides in";
            EXPECT_EQ(panel->transform()->localPosition().y, 0);
            eng.destroyImmediate(panel);
        }
    }
}

TEST_F(Music, TheWashEndsByItselfAfterFifteenSeconds) {
    auto prefab = engine::Resources::load<engine::Prefab>("obj/nubu_wash");
    ASSERT_TRUE(prefab);
    engine::GameObject* wash = engine::instantiate(*prefab, root->transform());
    // An instance carries "(Clone)" in its name; it is renamed because the checks below look for
    // plain "nubu_wash".
    wash->setName("nubu_wash");
    // Puts the stage in the state a running wash leaves it in: creature hidden, hearts emitting,
    // sound playing. The end of the wash has to undo all three.
    boss->setActive(false);
    stage->heart_parti->getComponent<engine::ParticleSystem>()->play();
    engine::GameObject::find("audio_nubu_wash")->getComponent<engine::AudioSource>()->play();
    eng.step(1, kFrame);
    // The two waits sit on either side of the limit: just under 15 s the wash must still be there,
    // and 0.2 s later it must be gone.
    frames(14.9);
    EXPECT_TRUE(engine::GameObject::find("nubu_wash"));
    EXPECT_FALSE(boss->activeSelf());
    frames(0.2);
    EXPECT_FALSE(engine::GameObject::find("nubu_wash"));
    EXPECT_TRUE(boss->activeSelf()) << "the creature comes back";
    EXPECT_FALSE(stage->heart_parti->getComponent<engine::ParticleSystem>()->isEmitting());
    EXPECT_FALSE(engine::GameObject::find("audio_nubu_wash")->getComponent<engine::AudioSource>()->isPlaying());
}

// The wash hangs under a panel that has no controller, so its timer must remove it without relying
// on one being found there.
TEST_F(Music, AWashBesideNoStageControllerStillEndsItself) {
    engine::GameObject* panel = engine::GameObject::createRect("other_panel", canvas->transform());
    engine::GameObject* wash = engine::GameObject::create("nubu_wash", panel->transform());
    wash->addComponent<nubu_wash>();
    eng.step(1, kFrame);
    frames(15.1);
    EXPECT_FALSE(engine::GameObject::find("nubu_wash"));
}

}  // namespace
}  // namespace creaturetest
