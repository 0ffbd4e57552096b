/*
 * Moves the shot by one of two speeds, switched once by a routine that start launches.
 */
#include "minigames/RunRun2_WoodAtk.h"

#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace RunRun2 {

void WoodAtk::start() { startRoutine(delay()); }

engine::Routine WoodAtk::delay() {
    // Drawn anew for each shot, so shots fired together speed up at different moments. Move is
    // never reset.
    co_await engine::waitSeconds(engine::Random::shared().range(0.5f, 1.0f));
    Move = true;
}

void WoodAtk::update() {
    const float dt = static_cast<float>(engine::Time::deltaTime());
    transform()->setPosition(transform()->position() + engine::Vector3{(Move ? Speed : StarSpeed) * dt, 0, 0});
}

void WoodAtk::bind(engine::TypeBuilder<WoodAtk>& type) {
    type.field("Speed", &WoodAtk::Speed).field("StarSpeed", &WoodAtk::StarSpeed);
}

}  // namespace RunRun2
