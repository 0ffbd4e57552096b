#pragma once
// RunRun.Item: a collectible of the first runner. Once the player touches it (or pulls it in
// during a super run) it flies to the object named ItenName and vanishes there with its
// effect; nothing counts it. An item without such an object stays where it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun {

class Item : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Item>& type);

    // Share of the remaining way flown each frame, and the distance at which it arrives.
    static constexpr float kFlight = 0.3f;
    static constexpr float kArrival = 1.0f;

    std::string ItenName = "Wood";
    engine::Ref<engine::GameObject> MoveTraget;
    bool Move = false;
    engine::Ref<engine::GameObject> Effect;

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Routine playLater(float seconds);
};

}  // namespace RunRun
