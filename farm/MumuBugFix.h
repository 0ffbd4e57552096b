#pragma once
// MumuBugFix: keeps a sprite mask just around the fertiliser creature's drawing order. It looks
// for the creature every 5 s until found, then the creature sets the mask's range.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/draw/SpriteMask.h"

namespace engine {
template <class T> class TypeBuilder;
}

class MumuBugFix : public engine::Component {
public:
    static void bind(engine::TypeBuilder<MumuBugFix>& type);

    engine::Ref<engine::GameObject> Mumuobj;
    engine::Ref<engine::SpriteMask> GetMask;
    float CheckTime = 0;

    // Front order = the creature's order + 1, back order = its order − 1.
    void setOrders(int spriteOrder);

protected:
    void start() override;
    void update() override;
};
