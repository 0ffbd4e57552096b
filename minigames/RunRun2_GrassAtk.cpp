/*
 * Extends the thrown shot with two independent endings: ground contact removes it, and FallDown,
 * polled in update, starts a fade. The base start and update run first in both overrides.
 */
#include "minigames/RunRun2_GrassAtk.h"

#include "engine/Engine.h"
#include "engine/core/Registry.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"

namespace RunRun2 {

void GrassAtk::start() {
    ThrownAtk::start();
    // Without UseRig the renderer set by the scene is kept.
    if (UseRig) GetRenderer = getComponentInChildren<engine::SpriteRenderer>();
}

void GrassAtk::update() {
    ThrownAtk::update();
    if (!FallDown || once) return;
    // Latched before the renderer is tested, so the fade gets one try and is not started anew each
    // frame.
    once = true;
    if (engine::SpriteRenderer* sprite = GetRenderer.get()) {
        engine::TweenSystem::of(*engine::Engine::current())
            .started()
            .fade(
                *sprite, [sprite] { return sprite->color; }, [sprite](engine::Color c) { sprite->color = c; }, 0, 3);
    }
}

void GrassAtk::onCollisionEnter2D(const engine::Collision2D& c) {
    // Other contacts leave the shot spinning and alive.
    if (!isGround(c)) return;
    RotaSpeed = 0;
    engine::destroy(gameObject(), 0.5);
}

void GrassAtk::bind(engine::TypeBuilder<GrassAtk>& type) {
    type.inherit(&ThrownAtk::bind).field("GetRenderer", &GrassAtk::GetRenderer).field("FallDown", &GrassAtk::FallDown);
}

}  // namespace RunRun2
