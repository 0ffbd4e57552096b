/*
 * Passes a tap on to the CanvasEvent of the object named "Canvas", looked up anew on each hit;
 * without either, the tap does nothing.
 */
#include "social/NuTripe_HouseIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "social/NuTripe_CanvasEvent.h"

namespace NuTripe {

void HouseIcon::GetHit() {
    engine::GameObject* canvas = engine::GameObject::find("Canvas");
    if (auto* events = canvas ? canvas->getComponent<CanvasEvent>() : nullptr) events->UI_UpdateHouse();
}

void HouseIcon::bind(engine::TypeBuilder<HouseIcon>& type) { type.method("GetHit", &HouseIcon::GetHit); }

}  // namespace NuTripe
