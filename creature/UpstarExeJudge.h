#pragma once
// UpstarExeJudge: the reward for creature levels. Once the creature's level (counted from 0)
// is above `nextLv`, the player gains 10 experience, the member record is uploaded, the
// experience sparkles fly and a new judge waiting for ten levels more takes this one's place.
// The first judge is armed by the farm hub; a level that jumped pays once a frame until the
// chain catches up.
#include <cstdint>

#include "engine/core/Component.h"

class UpstarExeJudgePort;
namespace engine {
template <class T> class TypeBuilder;
}

class UpstarExeJudge : public engine::Component {
public:
    static void bind(engine::TypeBuilder<UpstarExeJudge>& type);

    // Experience one reward gives the player.
    static constexpr std::int32_t kReward = 10;

    // How the farm hub arms the first judge on its object.
    static UpstarExeJudgePort& port();

    std::int32_t nextLv = 0;
    // Debugging switch: pays once at once, without the upload.
    bool test = false;

protected:
    void update() override;

private:
    void pay(bool upload);
};
