#pragma once
// One tween: a change applied over a duration after a delay, eased, looped,
// with per-step and completion callbacks. What is changed is given as two
// functions: `capture` reads the start values when the tween starts (after its
// delay) and `apply` receives the eased fraction of the change (0 = start,
// 1 = end; back and elastic curves go beyond). A Sequence is a tween that
// plays other tweens and callbacks on one time line.
//
// Tweens are owned by the facility (Tweens) and shared with whoever keeps a
// handle; a killed or finished tween stays readable.

#include "engine/tween/Easing.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    using Capture = std::function<void()>;
    using Apply = std::function<void(float eased)>;
    using Callback = std::function<void()>;

    Tween(float duration, Capture capture, Apply apply);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);  // -1: forever
    Tween& setUnscaled(bool unscaled = true);                       // runs on unscaled seconds
    Tween& setTarget(std::uint64_t key, std::function<bool()> alive = {});
    Tween& onUpdate(Callback cb);
    Tween& onComplete(Callback cb);

    // Stops the tween; with `complete` it first jumps to its end and completes.
    void kill(bool complete = false);
    void pause() { paused_ = true; }
    void play() { paused_ = false; }

    bool isActive() const { return !killed_ && !finished_; }
    bool isComplete() const { return finished_; }
    bool isPlaying() const { return isActive() && !paused_; }
    bool unscaled() const { return unscaled_; }
    std::uint64_t target() const { return target_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    int loops() const { return loops_; }
    // Delay plus every loop; negative for endless loops.
    float fullDuration() const;
    float elapsed() const { return position_; }

    // Moves the tween's own clock by dt; false once it has finished or died.
    bool advance(float dt);
    // Puts the tween at `time` on its own clock (delay included), applying what
    // that time means; used by sequences.
    void seek(float time);
    // Back to time 0 to play again, keeping the start values it captured.
    void rewind();

protected:
    void setDuration(float d) { duration_ = d; }

private:
    bool targetGone() const;

    float duration_;
    Capture capture_;
    Apply apply_;
    Callback onUpdate_;
    Callback onComplete_;
    std::function<bool()> alive_;
    std::uint64_t target_ = 0;
    Ease ease_ = Ease::OutQuad;
    LoopType loopType_ = LoopType::Restart;
    float delay_ = 0.0f;
    int loops_ = 1;
    float position_ = 0.0f;
    bool unscaled_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
    bool paused_ = false;
};

// Tweens and callbacks placed on one time line: append after the current end,
// join with the last appended, insert at a time.
class Sequence : public Tween {
public:
    Sequence();

    Sequence& append(std::shared_ptr<Tween> t);
    Sequence& join(std::shared_ptr<Tween> t);
    Sequence& insert(float at, std::shared_ptr<Tween> t);
    Sequence& appendInterval(float seconds);
    Sequence& appendCallback(Callback cb);
    Sequence& insertCallback(float at, Callback cb);

private:
    struct Item {
        float at;
        std::shared_ptr<Tween> tween;  // empty for a callback
        Callback callback;
    };
    void place(float at, std::shared_ptr<Tween> t);
    void run(float time);

    std::vector<Item> items_;
    float end_ = 0.0f;
    float lastStart_ = 0.0f;
    float played_ = -1.0f;  // sequence time reached so far in this loop
};

}  // namespace engine
