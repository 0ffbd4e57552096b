#pragma once
// RunRun.MapCreater: the first runner's treadmill road. Its children are the road pieces,
// oldest first; every piece slides left at MoveSpeed, and a piece that has slid past the
// left edge is replaced by a new one joined after the newest. A super run counts the
// replaced pieces and keeps two of its joins plain.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun {

class RunRunManager;

class MapCreater : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MapCreater>& type);

    // A piece whose x falls below this has left the screen.
    static constexpr float kLeftEdge = -32.0f;

    float MoveSpeed = 0;
    float Dis = 17.7f;
    std::vector<engine::Ref<engine::GameObject>> Roads;
    std::vector<engine::Ref<engine::GameObject>> Save;
    engine::Ref<RunRunManager> GetRunManager;
    bool SuperRun = false;
    int SR_MapCount = 0;
    int SR_Road = 10;

    // Rebuilds the road from the pieces it started with.
    void ReStart();
    // One frame of road motion.
    void MapMove();
    // Joins a new piece after `last`.
    void InsRoad(engine::Transform& last);
    // How many templates a draw chooses among now.
    int DrawCap() const;

protected:
    void awake() override;
    void update() override { MapMove(); }
};

}  // namespace RunRun
