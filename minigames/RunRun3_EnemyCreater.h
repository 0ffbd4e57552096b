#pragma once
// RunRun3.EnemyCreater: creates the runner's monsters ahead of the player. Two routines visit
// their slots in turn with random pauses, filling an empty slot and removing a monster left
// more than 15 units behind: floor slots (rows 1 and up of the list; three, one more per 30
// kills) and three flyer slots (row 0).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "minigames/Monster.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class EnemyCreater : public engine::Component {
public:
    static void bind(engine::TypeBuilder<EnemyCreater>& type);

    engine::Vector3 InsPos;
    std::vector<Monster> monsters;
    engine::Ref<engine::Transform> player;
    std::vector<engine::Ref<engine::GameObject>> EneObj = std::vector<engine::Ref<engine::GameObject>>(3);
    std::vector<engine::Ref<engine::GameObject>> Flymonster = std::vector<engine::Ref<engine::GameObject>>(3);
    engine::RoutineHandle m_InsFlyMonster, m_InsFloorMonster;
    int MonsterLv = 0;

    void StarInsEnemy();
    void StopInsEnemy();

protected:
    void start() override;
    void update() override;

private:
    engine::Routine floorRoutine();
    engine::Routine flyRoutine();
    // A monster left far behind is removed; true when the slot holds one.
    bool checkBehind(engine::Ref<engine::GameObject>& slot) const;
    engine::GameObject* create(const Monster& row, engine::Vector3 at) const;
};

}  // namespace RunRun3
