/*
 * Drives the delayed upload with a hand-made frame loop and checks when an upload starts and when
 * the state counts as saved. A mark makes the state dirty and sets a deadline; due tells when to
 * start, begin starts the upload, and finish, a frame later, makes the state clean again. The
 * saved flag and the deadline belong to the caller and are shared with the upload object.
 */
#include "state/DelayedUpload.h"

#include <gtest/gtest.h>

namespace {

// The upload object is bound to the two fields above it, so a Hub should not be copied: the copy's
// upload would still work on the first Hub's fields.
struct Hub {
    bool SaveSqlOK = true;
    float UpdateTophotonTime = 0;
    DelayedUpload upload{SaveSqlOK, UpdateTophotonTime};
    long long frame = 0;
    float clock = 0;
    int starts = 0;
    bool pendingSecond = false;

    // One frame at 60 per second: the trigger, then the second step of a running upload.
    void step(bool tutorialDone = true, bool sceneLeft = false) {
        ++frame;
        clock += 1.0f / 60;
        // The flag is read before due can set it again, so finish runs one frame after begin and
        // not in the same frame.
        bool second = pendingSecond;
        pendingSecond = false;
        if (upload.due(clock, frame, tutorialDone)) {
            ++starts;
            upload.begin(frame);
            pendingSecond = true;
        }
        if (second && !sceneLeft) upload.finish(clock);
    }
    void runUntil(float t, bool tutorialDone = true) {
        while (clock < t) step(tutorialDone);
    }
};

TEST(DelayedUpload, ALaterMarkMovesTheDeadline) {
    Hub h;
    // The first mark would be due at about 10.1 and the second moves that to about 11.55, so
    // nothing may start in between.
    h.runUntil(10.0f);
    h.upload.mark(h.clock, 0.1f);
    h.runUntil(10.05f);
    h.upload.mark(h.clock, 1.5f);
    const float deadline = h.UpdateTophotonTime;
    h.runUntil(deadline - 0.02f);
    EXPECT_EQ(h.starts, 0);
    h.runUntil(deadline + 0.02f);
    EXPECT_EQ(h.starts, 1);
    h.runUntil(deadline + 1);
    EXPECT_TRUE(h.SaveSqlOK);
    EXPECT_EQ(h.starts, 1);
}

TEST(DelayedUpload, AnEarlierMarkReplacesTheDeadline) {
    Hub h;
    h.upload.mark(0, 1.5f);
    h.runUntil(0.2f);
    h.upload.mark(h.clock, 0.1f);
    EXPECT_NEAR(h.UpdateTophotonTime, 0.3f, 0.02f);
    h.runUntil(0.35f);
    EXPECT_EQ(h.starts, 1);
}

TEST(DelayedUpload, ADeadlineEqualToTheClockWaitsAFrame) {
    bool ok = true;
    float deadline = 0;
    DelayedUpload u(ok, deadline);
    u.mark(1.0f, 1.0f);
    EXPECT_FALSE(u.due(2.0f, 10, true));
    EXPECT_TRUE(u.due(2.01f, 11, true));
}

TEST(DelayedUpload, NothingDuringTheTutorialThenAtOnce) {
    Hub h;
    h.upload.mark(0, 0.1f);
    // 600 frames are 10 s, well past the 0.1 s deadline, so it is the tutorial alone that holds
    // the upload back.
    for (int i = 0; i < 600; ++i) h.step(false);
    EXPECT_EQ(h.starts, 0);
    EXPECT_FALSE(h.SaveSqlOK);
    h.step(true);
    EXPECT_EQ(h.starts, 1);
}

TEST(DelayedUpload, MarksEveryFrameStillUploadWithinFiveSeconds) {
    Hub h;
    h.runUntil(1);
    const float first = h.clock;
    // Each mark puts the deadline 1.5 s ahead of the clock, so the deadline alone would never
    // pass. The limit of 5 s from the first unsent mark forces the start; the bound on the clock
    // just keeps a failing test from running forever.
    while (h.starts == 0 && h.clock < 20) {
        h.upload.mark(h.clock, 1.5f);
        h.step();
    }
    EXPECT_EQ(h.starts, 1);
    EXPECT_NEAR(h.clock - first, 5.0f, 0.05f);
    // The marks keep coming: the next upload again within 5 s of the first unsent mark.
    const float second = h.clock;
    while (h.starts == 1 && h.clock < 30) {
        h.upload.mark(h.clock, 1.5f);
        h.step();
    }
    EXPECT_EQ(h.starts, 2);
    EXPECT_LE(h.clock - second, 5.1f);
}

TEST(DelayedUpload, CleanOnlyAfterTheSecondStep) {
    Hub h;
    h.upload.mark(0, 0.1f);
    h.runUntil(0.2f);
    ASSERT_EQ(h.starts, 1);
    // The scene is left before the second step: the state stays dirty and uploads again.
    Hub left;
    left.upload.mark(0, 0.1f);
    while (left.starts == 0) left.step();
    // This frame skips finish, as when the scene that ran the upload is gone. The upload must not
    // count as running forever, or the second start would never come.
    left.step(true, true);
    EXPECT_FALSE(left.SaveSqlOK);
    left.runUntil(left.clock + 6);
    EXPECT_EQ(left.starts, 2);
    EXPECT_TRUE(left.SaveSqlOK);
}

TEST(DelayedUpload, AMarkBetweenTheStepsIsNotLost) {
    Hub h;
    h.upload.mark(0, 0.1f);
    while (h.starts == 0) h.step();
    // finish must see that this mark came after begin; cleaning the flag here would lose a change
    // that the running upload may not have included.
    h.upload.mark(h.clock, 1.0f);  // in the frame of the first step
    h.step();
    EXPECT_FALSE(h.SaveSqlOK);
    h.runUntil(h.clock + 1.1f);
    EXPECT_EQ(h.starts, 2);
    h.runUntil(h.clock + 0.1f);
    EXPECT_TRUE(h.SaveSqlOK);
}

TEST(DelayedUpload, MarksWrittenStraightIntoTheFieldsCount) {
    Hub h;
    h.runUntil(1);
    const float first = h.clock;
    while (h.starts == 0 && h.clock < 20) {
        // mark is not called here, so due itself has to notice the dirty flag and start the 5 s
        // limit from it.
        h.SaveSqlOK = false;
        h.UpdateTophotonTime = h.clock + 1.5f;
        h.step();
    }
    EXPECT_NEAR(h.clock - first, 5.0f, 0.05f);
}

}  // namespace
