#pragma once
// LockimgPosSet: a lock picture on a list item that follows the item's first picture (the
// first child of the object three levels up), shifted by (+15.9, -15.5) in its own units.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class LockimgPosSet : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

protected:
    void start() override;
    void update() override;
};
