#pragma once
// RunRun3.EnemyHp: the hit points of a runner monster or of an object thrown at monsters. At 0
// the monster is knocked out and drops one unit of its material, which flies to the HUD's run
// counter; a body knocked out by the player's punch flies on and hurts the next monster it
// strikes. Thrown objects (kind None) hurt monsters until their bounces run out.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class GameObject;
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun3 {

class EnemyHp : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<EnemyHp>& type);

    enum class MonsterType { Grass = 0, Wood = 1, Copper = 2, Iron = 3, Rock = 4, None = 5 };

    int hp = 1;
    int Savehp = 0;
    engine::Ref<engine::GameObject> BreakEffect;
    engine::Ref<engine::GameObject> Item;
    MonsterType GetType = MonsterType::None;
    engine::Ref<engine::GameObject> GetUI_Update;
    engine::Ref<engine::Image> Hpimg;
    bool dead = false;
    bool GetHit = false;
    int BumpCount = 0;

    // Turns it into a thrown object: flung, of kind None.
    void IsLittleGiz();

    void onCollisionEnter2D(const engine::Collision2D& c) override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void start() override;
    void update() override;

private:
    void knockOut();
    void dropItem();
    // A copy of `effect` at the monster, removed after 3 s.
    void effectHere(engine::GameObject* effect) const;
    void sparkHere() const;
    void switchCollidersOff() const;
};

}  // namespace RunRun3
