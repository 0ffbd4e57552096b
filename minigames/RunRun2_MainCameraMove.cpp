/*
 * Notes the camera's offset and depth once in start, then in lateUpdate works out a goal from the
 * target and moves a share of the way there. The share grows with the frame time. Without a target
 * the camera stays put.
 */
#include "minigames/RunRun2_MainCameraMove.h"

#include <algorithm>

#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Screen.h"
#include "minigames/RunnerPlayer.h"

namespace RunRun2 {

void MainCameraMove::start() {
    const engine::Vector3 at = transform()->position();
    if (const engine::Transform* target = Target.get()) m_pos = at - target->position();
    m_o_pos = at;
}

void MainCameraMove::lateUpdate() {
    const engine::Transform* target = Target.get();
    if (!target) return;
    const engine::Vector3 t = target->position();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // With a height of twice the width and AddCameraDis 10, (2 - 1.77) * 10 adds 2.3 to the
    // starting z. A width of 0 adds nothing and avoids the division.
    const float z = m_o_pos.z + AddCameraDis * (w > 0 ? h / w - 1.77f : 0.0f);
    const RunRun3::RunnerPlayer* player = RunRun3::RunnerPlayer::on(target->gameObject());
    const bool dead = player && player->isDead();
    const float dt = static_cast<float>(engine::Time::deltaTime());
    // Death drops only the sideways offset; height and depth follow the same rule as before.
    const engine::Vector3 goal =
        dead ? engine::Vector3{t.x, t.y + m_pos.y, z} : engine::Vector3{t.x + m_pos.x, t.y + m_pos.y, z};
    // The limit of 1 makes a very long frame land on the goal and not beyond it.
    const float k = std::clamp(speed * dt * (dead ? 0.25f : 1.0f), 0.0f, 1.0f);
    const engine::Vector3 at = transform()->position();
    transform()->setPosition(at + (goal - at) * k);
}

void MainCameraMove::bind(engine::TypeBuilder<MainCameraMove>& type) {
    type.field("Target", &MainCameraMove::Target)
        .field("speed", &MainCameraMove::speed)
        .field("AddCameraDis", &MainCameraMove::AddCameraDis);
}

}  // namespace RunRun2
