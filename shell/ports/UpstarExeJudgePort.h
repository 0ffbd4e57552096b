#pragma once
#include <cstdint>

namespace engine {
class GameObject;
}

// The creature-level reward watcher: armed on the hub's object with the level to pass.
class UpstarExeJudgePort {
public:
    virtual ~UpstarExeJudgePort() = default;
    virtual void arm(engine::GameObject& hub, std::int32_t nextLv) = 0;
};
