/*
 * Eases the sign's scale towards full size or zero on each update. Start keeps the size set in the
 * scene and hides the sign. Only the sideways distance to the camera counts, and change marks that
 * the present visit has already had its showing.
 */
#include "social/NuTripe_DescPro.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/draw/Camera.h"

namespace NuTripe {

void DescPro::start() {
    if (!m_camara.get())
        if (engine::Camera* main = engine::Camera::main()) m_camara = main->gameObject();
    m_size = transform()->localScale();
    transform()->setLocalScale({0, 0, 0});
}

void DescPro::update() {
    engine::GameObject* camera = m_camara.get();
    if (!camera) return;
    const double now = engine::Time::time();
    engine::Vector3 target{0, 0, 0};
    if (std::fabs(camera->transform()->position().x - transform()->position().x) < Dis) {
        if (!change) {
            // Set once per visit, so staying near does not prolong the showing.
            m_Time = now + kShownSeconds;
            change = true;
        }
        if (now < m_Time) target = m_size;
    } else {
        change = false;
    }
    // Speed 5 and a frame of 0.02 s close a tenth of the gap; the clamp keeps a long frame from
    // overshooting.
    const float share = std::clamp(Speed * static_cast<float>(engine::Time::deltaTime()), 0.0f, 1.0f);
    const engine::Vector3 s = transform()->localScale();
    transform()->setLocalScale(s + (target - s) * share);
}

void DescPro::bind(engine::TypeBuilder<DescPro>& type) {
    type.field("m_camara", &DescPro::m_camara).field("Dis", &DescPro::Dis).field("Speed", &DescPro::Speed);
}

}  // namespace NuTripe
