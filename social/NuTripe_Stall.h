#pragma once
// A stall of the village street: while the own avatar stands at it, the avatar's door marker
// offers its entry, and the entry opens the stall's shop panel (one at a time per stall).
// NuTripe.CallShop, NuTripe.CallExchange and NuTripe.CallMoldingShop differ in the panel only.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactListener2D.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class Stall : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<Stall>& type);

    // The open panel; empty when none, and again once it is destroyed.
    engine::Ref<engine::GameObject> Obj;

    void GetHit();

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

protected:
    virtual const char* panel() const = 0;
};

}  // namespace NuTripe
