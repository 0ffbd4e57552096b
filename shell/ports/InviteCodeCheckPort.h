#pragma once
#include <functional>

// The invitation-code prompt the farm-scene hub offers when it starts.
class InviteCodeCheckPort {
public:
    virtual ~InviteCodeCheckPort() = default;
    // Creates the prompt when its conditions hold; every way out of it calls `startTutorial`.
    // False when it was not offered.
    virtual bool offer(std::function<void()> startTutorial) = 0;
};
