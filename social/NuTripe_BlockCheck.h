#pragma once
// NuTripe.BlockCheck: a wall of the room; a piece that starts touching it is dropped there
// when it is the one being dragged.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace NuTripe {

class PlayerRoom;

class BlockCheck : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<BlockCheck>& type);

    engine::Ref<PlayerRoom> playerRoom;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(const engine::Collision2D& c) override;
};

}  // namespace NuTripe
