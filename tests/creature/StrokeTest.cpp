// Stroking the creature on its stage: steps of stroking time counted over the engine clock,
// their small intimacy gain with a rising heart, the carry-over of a partial step between
// strokes, the ceiling of 100 and the heart club of the large layout.
#include <gtest/gtest.h>

#include <type_traits>

#include "StageFixture.h"

namespace creaturetest {
namespace {

// Plays the finger by hand: a test enters a touch area with EnterImg(), feeds it frames through
// drag() and lifts the finger with stopDragNubuBoss(). A full step of stroking takes 1 s on the
// body and 0.5 s on the face, and adds 0.0166 to the intimacy. Time left over from a step can pass
// into the next stroke, so tests that loop over cases let the finger rest and lift it again before
// the next case.
class Stroke : public StageTest {
protected:
    // Drag frames over the creature for `seconds`, on one touch area; the hearts they spawned.
    template <class Area> int drag(Area* area, double seconds) {
        const char* anchor = std::is_same_v<Area, TouchAddintiCry> ? "heartpos" : "bone_1";
        // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number does not
        // lose one.
        const int n = static_cast<int>(seconds / kFrame + 0.5);
        int spawned = 0;
        for (int i = 0; i < n; ++i) {
            eng.step(1, kFrame);
            // Counted after the engine step and right before the drag call, so hearts that fade
            // during the step do not lower the number spawned.
            const int before = hearts(anchor);
            area->dragNubuBoss();
            spawned += hearts(anchor) - before;
        }
        return spawned;
    }
};

TEST_F(Stroke, EachAreaTurnsItsStepOfStrokingIntoAGainAndAHeart) {
    struct Case {
        bool cry;
        double seconds;
        int steps;
    } cases[] = {{false, 0.9, 0}, {false, 1.05, 1}, {false, 10.05, 10}, {true, 0.45, 0}, {true, 10.05, 20}};
    for (const Case& c : cases) {
        creature().mm_intimate = Decimal::fromInt(50);
        stage->intimae = 50;
        const char* anchor = c.cry ? "heartpos" : "bone_1";
        int spawned = 0;
        if (c.cry) {
            face->EnterImg();
            spawned = drag(face, c.seconds);
            face->stopDragNubuBoss();
        } else {
            body->EnterImg();
            spawned = drag(body, c.seconds);
            body->stopDragNubuBoss();
        }
        // Ten steps give 50.166 and twenty give 50.332.
        const float gain = 0.0166f * static_cast<float>(c.steps);
        EXPECT_NEAR(stage->intimae, 50 + gain, 1e-4) << c.seconds << (c.cry ? " cry" : "");
        EXPECT_NEAR(stored(), 50 + gain, 1e-4) << "the record follows the shown value";
        EXPECT_EQ(spawned, c.steps) << c.seconds << (c.cry ? " cry" : "");
        eng.step(1, 2.1);
        eng.step(1, kFrame);
        EXPECT_EQ(hearts(anchor), 0) << "hearts fade out within 2 s";
        // Lifting after a long rest drops the partial step, such as the 0.9 s of the first case,
        // which would otherwise count towards the next one.
        eng.step(1, 1.0);
        body->stopDragNubuBoss();
        face->stopDragNubuBoss();
    }
    EXPECT_EQ(link.mascotUploads, 0) << "a stroke uploads nothing";
}

TEST_F(Stroke, APartialStepCarriesOverOnlyWhenTheFingerIsLiftedWhileMoving) {
    struct Case {
        const char* what;
        double still;  // seconds the finger rests before it is lifted
        bool offPicture;
        int steps;
    } cases[] = {
        {"lifted at once", 0, false, 1},
        {"rested 0.4 s", 0.4, false, 1},
        {"rested 0.6 s", 0.6, false, 0},
        {"dragged off the picture for 0.6 s", 0.6, true, 0},
    };
    for (const Case& c : cases) {
        stage->intimae = 50;
        body->EnterImg();
        // Neither 0.8 s nor the later 0.3 s fills a step alone, but together they make 1.1 s, so a
        // gain shows that the first part was kept.
        drag(body, 0.8);
        if (c.offPicture) {
            body->OutImg();
            // Off the picture the drag must not count: 0.8 + 0.6 s would already have filled a
            // step.
            drag(body, c.still);
            body->EnterImg();
        } else {
            frames(c.still);
        }
        body->stopDragNubuBoss();
        drag(body, 0.3);
        body->stopDragNubuBoss();
        EXPECT_NEAR(stage->intimae, 50 + 0.0166f * static_cast<float>(c.steps), 1e-5) << c.what;
        // A rest of 1 s before another lift clears what is left for the next case.
        frames(1);
        body->stopDragNubuBoss();
    }
}

TEST_F(Stroke, IntimacyStopsAtAHundredAndTheHeartsGoOn) {
    // One step would reach 100.0066, so the value has to be cut to exactly 100.
    stage->intimae = 99.99f;
    body->EnterImg();
    drag(body, 1.05);
    EXPECT_EQ(stage->intimae, 100.0f);
    EXPECT_EQ(heartText(), "100.00%");
    EXPECT_EQ(creature().mm_intimate, Decimal::fromInt(100));
    // The finger was not lifted, so the 0.05 s left over joins this second and one step is
    // completed.
    EXPECT_EQ(drag(body, 1.0), 1) << "a step at the ceiling still spawns its heart";
    EXPECT_EQ(stage->intimae, 100.0f);
}

TEST_F(Stroke, TheLargeLayoutBringsTheHeartClubIntoView) {
    for (bool small : {false, true}) {
        stage->Nubu = small ? NuruStage_manager::NubuMode::Small : NuruStage_manager::NubuMode::Big;
        club->setActive(false);
        club->transform()->setLocalPosition({250, 420, 0});
        heartAdd->setEnabled(true);
        // One step of 0.0166 gives 57.5066, which is shown as 57.51.
        stage->intimae = 57.49f;
        face->EnterImg();
        drag(face, 0.55);
        EXPECT_EQ(heartText(), "57.51%");
        EXPECT_EQ(club->activeSelf(), !small);
        EXPECT_EQ(club->transform()->localPosition(),
                  small ? engine::Vector3(250, 420, 0) : engine::Vector3(0, -60, 0));
        EXPECT_EQ(heartAdd->enabled(), small);
        frames(1);
        face->stopDragNubuBoss();
    }
}

}  // namespace
}  // namespace creaturetest
