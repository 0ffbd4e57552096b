#pragma once
// NuTripe.Home: a house on the street (the own one, or a visited player's with that player's
// furniture and creature skin). While the own avatar stands at it, the avatar's door marker
// enters it: the camera glides into the house and the room is made in front of it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/ContactListener2D.h"
#include "model/Member_House_Item.h"
#include "social/NuTripe_PlayerRoom.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace NuTripe {

class Home : public engine::Component, public engine::ContactListener2D {
public:
    static void bind(engine::TypeBuilder<Home>& type);

    // Entering does nothing while it holds an object.
    engine::Ref<engine::GameObject> Obj;
    std::vector<Member_House_Item> house_Items;
    PlayerRoom::Mode GetMode = PlayerRoom::Mode::MyRoom;
    std::string NuruSkin;

    void GetHit();
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

private:
    engine::Routine enter();
    void makeRoom();
};

}  // namespace NuTripe
