#pragma once
// RunnerPlayer: what the runner's world (camera, monsters, projectiles, drops, spawner) asks of
// the player object "Player". The player's controller implements it; tests give a stand-in.
// The player's own hits on monsters go the other way, straight to RunRun3::EnemyHp (its `hp`)
// and RunRun3::CopperMonster::HitOnMove.
namespace engine {
class GameObject;
}

namespace RunRun3 {

class RunnerPlayer {
public:
    virtual ~RunnerPlayer() = default;
    // A monster's hit worth `damage` hearts; blocking and graces are the controller's business.
    virtual void GetAtk(int damage) = 0;
    virtual bool isDead() const = 0;
    // The controller's status is Def (3).
    virtual bool isBlocking() const = 0;
    // The kill count that sizes the spawner; a drop that reaches the HUD adds one.
    virtual int killCount() const = 0;
    virtual void addKill() = 0;

    // The implementation on an object (nullptr when there is none or no object).
    static RunnerPlayer* on(const engine::GameObject* object);
};

}  // namespace RunRun3
