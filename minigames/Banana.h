#pragma once
// Banana: one divination block thrown in the temple. Each time a contact ends it may turn to a
// random face (at most three times) with the outline of that face; on face 0 it settles to a
// resting angle, on the other face it rolls freely. Every contact end knocks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/draw/Sprite.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class AudioClip;
class Rigidbody2D;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

class Banana : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<Banana>& type);

    engine::Ref<engine::Rigidbody2D> rig;
    float StopTime = 0;
    float StopRange = 5;
    engine::Ref<engine::SpriteRenderer> GetSprite;
    std::vector<engine::SpritePtr> sprites;
    int ChangeTime = 3;
    engine::Vector3 TargetAngel;
    std::string Ask1;
    std::string Ask2;
    int CrashCount = 0;

    void RotaSet();
    void ADDXinXinKiKonKin();
    void onCollisionExit2D(const engine::Collision2D& c) override;

protected:
    void start() override;
    void update() override;

private:
    bool onFace0() const;
};
