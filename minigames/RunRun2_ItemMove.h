#pragma once
// RunRun2.ItemMove: a monster's drop. It moves onto the HUD, rises, waits and flies to its
// material's run counter, which it raises by one; the counter and its icon pop, and the
// player's kill count goes up by one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun2 {

class ItemMove : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ItemMove>& type);

    engine::Ref<engine::GameObject> Effect;
    engine::Ref<engine::GameObject> MoveTraget;
    bool Move = false;
    engine::Vector3 LocalPos;

protected:
    void start() override;

private:
    void arrive();
};

}  // namespace RunRun2
