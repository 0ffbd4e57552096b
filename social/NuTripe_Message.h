#pragma once
// NuTripe.Message: a speech bubble over an avatar. A line wider than the bubble's width wraps,
// and the bubble rises by a step per line so that it stays clear of the speaker's head; it
// keeps its size and reads the right way round while the speaker turns.
#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace NuTripe {

class Message : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Message>& type);

    static constexpr float kScale = 4.600028f;
    static constexpr float kWrapWidth = 200;

    float AddY = 0.125f;

    // The number of lines its text took once wrapped (0 before its start).
    int lines() const { return lines_; }

protected:
    void start() override;
    void update() override;

private:
    int lines_ = 0;
};

}  // namespace NuTripe
