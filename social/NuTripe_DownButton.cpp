/*
 * Tweens the main camera's x to a target's x and keeps its y and z. The target comes as an object
 * or as a name to look up, and both ways end in the same glide. Without a camera, target or tween
 * system nothing moves.
 */
#include "social/NuTripe_DownButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace NuTripe {

// The main camera replaces whatever m_Camera was bound to; the bound one stays only when there is
// none.
void DownButton::start() {
    if (engine::Camera* camera = engine::Camera::main()) m_Camera = camera->gameObject();
}

void DownButton::MoveToTarget(engine::GameObject* target) {
    engine::GameObject* camera = m_Camera.get();
    auto* tweens = engine::TweenSystem::current();
    if (!camera || !target || !tweens) return;
    const engine::Vector3 p = camera->transform()->position();
    tweens->started()
        .move(*camera->transform(), {target->transform()->position().x, p.y, p.z}, kGlideSeconds)
        ->setEase(engine::Ease::OutQuad);
}

void DownButton::MoveToTarget(const std::string& target) { MoveToTarget(engine::GameObject::find(target)); }

// Only the overload taking a name is registered, hence the cast.
void DownButton::bind(engine::TypeBuilder<DownButton>& type) {
    type.field("m_Camera", &DownButton::m_Camera)
        .method("MoveToTarget", static_cast<void (DownButton::*)(const std::string&)>(&DownButton::MoveToTarget));
}

}  // namespace NuTripe
