#pragma once
// teachPosSetHand: a shaking hint hand that follows an object: the two ends of its shake keep
// the offsets they had from the object when the hand started.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class shakeAni;
namespace engine {
template <class T> class TypeBuilder;
}

class teachPosSetHand : public engine::Component {
public:
    static void bind(engine::TypeBuilder<teachPosSetHand>& type);

    engine::Ref<engine::GameObject> OPos;
    engine::Vector3 AddPos;
    engine::Vector3 shpos1;
    engine::Vector3 shpos2;
    engine::Ref<shakeAni> shakeAni_;

protected:
    void start() override;
    void update() override;
};
