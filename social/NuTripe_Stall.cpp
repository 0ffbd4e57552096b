/*
 * Ties a stall's trigger area to the own avatar's door offer and opens the panel that the subclass
 * names. Entering the trigger hands the avatar an action that calls GetHit, and leaving it
 * withdraws the offer; other colliders are ignored. GetHit makes the panel under the canvas and
 * turns the screen mask on.
 */
#include "social/NuTripe_Stall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "social/NuTripe_Player.h"
#include "social/NuTripe_RayCastCheck.h"
#include "ui/lerp_move_ani_public.h"

namespace NuTripe {

void Stall::onTriggerEnter2D(engine::Collider2D& other) {
    Player* own = Player::ownAvatarOf(other);
    if (!own) return;
    // The action may outlive this stall, so it holds a Ref and does nothing once the stall is
    // gone.
    engine::Ref<Stall> me(this);
    own->offerDoor(
        [me] {
            if (Stall* s = me.get()) s->GetHit();
        },
        *this);
}

void Stall::onTriggerExit2D(engine::Collider2D& other) {
    if (Player* own = Player::ownAvatarOf(other)) own->withdrawDoor(*this);
}

void Stall::GetHit() {
    if (Obj.get()) return;
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    auto prefab = engine::Resources::load<engine::Prefab>(panel());
    engine::GameObject* made = canvas && prefab ? engine::instantiate(*prefab, canvas->transform()) : nullptr;
    // Obj and the mask are set only after the panel exists, so a failed load leaves the street
    // unmasked and a later entry tries again.
    if (!made) {
        engine::Log::error(std::string("village: no panel ") + panel());
        return;
    }
    made->transform()->setLocalPosition({360, 0, 0});
    if (auto* slide = made->getComponent<lerp_move_ani_public>()) slide->set_go_move();
    Obj = made;
    RayCastCheck::OpenScreenMask();
}

void Stall::bind(engine::TypeBuilder<Stall>& type) { type.field("Obj", &Stall::Obj).method("GetHit", &Stall::GetHit); }

}  // namespace NuTripe
