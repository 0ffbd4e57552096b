#pragma once

#include <cstdint>

// The bookkeeping of the delayed upload: rules mark the state dirty with a short deadline
// (seconds of the engine clock); once it has passed the farm-scene hub starts one upload of
// the whole farm state in two steps, a frame apart.
//
// The state turns clean only when the second step has run and nothing was marked since
// the first, so a scene change between the two steps loses nothing. However often later
// marks move the deadline, an upload starts at the latest kLatestSeconds after the first
// unsent mark; marks written straight into the two fields count from the first frame in
// which the trigger sees them.
class DelayedUpload {
public:
    static constexpr float kLatestSeconds = 5.0f;

    // `saveSqlOK` and `deadline` are the hub's fields SaveSqlOK and UpdateTophotonTime.
    DelayedUpload(bool& saveSqlOK, float& deadline) : saveSqlOK_(saveSqlOK), deadline_(deadline) {}

    // Dirty, with the deadline now + delay (it replaces the old one, even when earlier).
    void mark(float clock, float delay);
    // Only the deadline moves (a locked farm's gauge check).
    void moveDeadline(float clock, float delay) { deadline_ = clock + delay; }

    // The trigger: true when an upload should start in this frame.
    bool due(float clock, long long frame, bool tutorialDone);
    // The first step of an upload is running in `frame`.
    void begin(long long frame);
    // The second step has sent everything: clean unless marked since the first step.
    void finish(float clock);

    void reset();

private:
    bool inFlight(long long frame) const { return started_ && frame <= startFrame_ + 1; }

    bool& saveSqlOK_;
    float& deadline_;
    bool firstSeen_ = false;
    float firstMark_ = 0;
    bool started_ = false;
    long long startFrame_ = 0;
    float startDeadline_ = 0;
    std::uint64_t marks_ = 0;
    std::uint64_t startMarks_ = 0;
};
