#pragma once
// RunRun2::ThrownAtk: what the thrown shots RunRun2.GrassAtk, RunRun2.IronAtk and
// RunRun2.AtkItemMove share: thrown in an arc when they start (with UseRig), drifting along x
// and spinning each frame, thrown once more when the scene sets Test.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class GameObject;
class Rigidbody2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace RunRun2 {

class ThrownAtk : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<ThrownAtk>& type);

    float speed = 0;
    int DMG = 1;
    bool UseRig = true;
    engine::Ref<engine::GameObject> BoomEffect;
    float RotaSpeed = 0;
    float LeftRigMin = -300, LeftRigMax = -200;
    float UpRigMin = 400, UpRigMax = 600;
    bool Test = false;

protected:
    void start() override;
    void update() override;
    // Degrees per second of the throw's spin.
    virtual float throwSpin() const { return 150; }
    // A push (h, v) drawn from the ranges, after stopping the body.
    void throwBody(float hMin, float hMax, float vMin, float vMax, float spin, bool stop);
    bool isGround(const engine::Collision2D& c) const;
};

}  // namespace RunRun2
