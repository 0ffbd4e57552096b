/*
 * Keeps the effect last among its siblings and, for one farm skin, changes the particles' material
 * and fading once at start.
 */
#include "farm/PlaneEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/particles/ParticleSystem.h"
#include "farm/notian_change.h"

void PlaneEffect::start() {
    transform()->setAsLastSibling();
    engine::GameObject* hub = engine::GameObject::find("Game_manager");
    if (const auto* skin = hub ? hub->getComponent<notian_change>() : nullptr) Skin_Code = skin->Farm_Skin_Code;
    // Without a hub or its skin component, the value already in Skin_Code decides.
    if (Skin_Code != "Skin_10") return;
    auto* particles = getComponent<engine::ParticleSystem>();
    if (!particles) return;
    particles->material = LoveHeart;
    particles->colorOverLifetimeEnabled = true;
    particles->colorOverLifetime.colorKeys = {{0, engine::Color{1, 1, 1, 1}}, {1, engine::Color{1, 1, 1, 1}}};
    // Pairs of time and alpha: visible at 0.3, gone at 0.4, visible at 0.7, gone at the end. The
    // colour keys stay white, so only alpha varies.
    particles->colorOverLifetime.alphaKeys = {{0, 0}, {0.3f, 1}, {0.4f, 0}, {0.7f, 1}, {1, 0}};
}

void PlaneEffect::update() {
    engine::Transform* parent = transform()->parent();
    // Siblings added later would land behind this one in the list; the test skips the move when it
    // is already last.
    if (parent && parent->childCount() > 0 && parent->child(parent->childCount() - 1) != transform())
        transform()->setAsLastSibling();
}

void PlaneEffect::bind(engine::TypeBuilder<PlaneEffect>& type) {
    type.field("Skin_Code", &PlaneEffect::Skin_Code).field("LoveHeart", &PlaneEffect::LoveHeart);
}
