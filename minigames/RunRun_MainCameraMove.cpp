/*
 * Records its start position and its offset from the target on awake, then after each frame's
 * updates moves part of the way to a goal chosen by the player's DieMode.
 */
#include "minigames/RunRun_MainCameraMove.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Screen.h"
#include "minigames/PlayerControl.h"

namespace RunRun {

void MainCameraMove::awake() {
    m_o_pos = transform()->position();
    if (Target) {
        GetPlayer = Target->getComponent<PlayerControl>();
        m_pos = m_o_pos - Target->transform()->position();
    }
}

void MainCameraMove::Follow() {
    engine::GameObject* target = Target.get();
    if (!target) return;
    const engine::Vector3 here = transform()->position();
    const engine::Vector3 player = target->transform()->position();
    // A target without a PlayerControl is followed as if alive.
    const PlayerControl::DieMode mode = GetPlayer ? GetPlayer->GetDieMode : PlayerControl::DieMode::Alive;
    float k = speed;
    engine::Vector3 to{m_o_pos.x, player.y + m_pos.y, 0};
    if (mode == PlayerControl::DieMode::TooLate) {
        to.x = player.x + m_pos.x;
    } else if (mode == PlayerControl::DieMode::Fall) {
        k = speed * 0.5f;
        // Taking the present height as the goal cancels vertical motion, while x and z still move.
        to.y = here.y;
    }
    const float w = static_cast<float>(std::max(engine::Screen::width(), 1));
    // At a height to width ratio of 1.77 the depth is the start depth; at 2.27 half of
    // AddCameraDis is added.
    to.z = m_o_pos.z + AddCameraDis * (static_cast<float>(engine::Screen::height()) / w - 1.77f);
    // With speed 0.5 and a 0.02 s frame, 1% of the way is covered; the clamp stops a long frame
    // from overshooting.
    const float t = std::clamp(k * static_cast<float>(engine::Time::deltaTime()), 0.0f, 1.0f);
    transform()->setPosition(here + (to - here) * t);
}

void MainCameraMove::bind(engine::TypeBuilder<MainCameraMove>& type) {
    type.field("Target", &MainCameraMove::Target)
        .field("speed", &MainCameraMove::speed)
        .field("AddCameraDis", &MainCameraMove::AddCameraDis);
}

}  // namespace RunRun
