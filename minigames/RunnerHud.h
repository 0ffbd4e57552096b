#pragma once
// RunnerHud: what a monster's drop asks of the runner's HUD on "Canvas": the text object of the
// run counter of a material (RunRun3::EnemyHp::MonsterType Grass 0 to Rock 4), which the drop
// flies to and raises by one. The HUD implements it; tests give a stand-in.
namespace engine {
class GameObject;
}

namespace RunRun3 {

class RunnerHud {
public:
    virtual ~RunnerHud() = default;
    // nullptr for a kind without a counter.
    virtual engine::GameObject* RunCounter(int kind) const = 0;

    static RunnerHud* on(const engine::GameObject* object);
};

}  // namespace RunRun3
