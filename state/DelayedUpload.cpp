/*
 * Tracks unsent changes through a mark count, a movable deadline and the time of the first unsent
 * mark; begin snapshots count and deadline, and finish compares them to decide whether the state
 * is clean.
 */
#include "state/DelayedUpload.h"

void DelayedUpload::mark(float clock, float delay) {
    if (saveSqlOK_ && !firstSeen_) {
        firstSeen_ = true;
        firstMark_ = clock;
    }
    saveSqlOK_ = false;
    deadline_ = clock + delay;
    ++marks_;
}

bool DelayedUpload::due(float clock, long long frame, bool tutorialDone) {
    if (saveSqlOK_) {
        firstSeen_ = false;
        return false;
    }
    if (!firstSeen_) {
        firstSeen_ = true;
        firstMark_ = clock;
    }
    // An upload begun in frame 10 blocks frames 10 and 11; from 12 on another may start even if
    // finish never ran.
    if (!tutorialDone || inFlight(frame)) return false;
    return deadline_ < clock || firstMark_ + kLatestSeconds < clock;
}

void DelayedUpload::begin(long long frame) {
    started_ = true;
    startFrame_ = frame;
    startDeadline_ = deadline_;
    startMarks_ = marks_;
}

void DelayedUpload::finish(float clock) {
    started_ = false;
    // The count catches a repeated mark with an equal deadline, the deadline a direct write to the
    // field.
    if (marks_ == startMarks_ && deadline_ == startDeadline_) {
        saveSqlOK_ = true;
        firstSeen_ = false;
    } else {
        saveSqlOK_ = false;
        firstSeen_ = true;
        firstMark_ = clock;
    }
}

void DelayedUpload::reset() {
    firstSeen_ = false;
    firstMark_ = 0;
    started_ = false;
    startFrame_ = 0;
    startDeadline_ = 0;
    marks_ = 0;
    startMarks_ = 0;
}
