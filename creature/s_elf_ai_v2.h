#pragma once
// s_elf_ai_v2: a reduced farm creature with no rest schedule, mood, field check, orders or
// needs: it follows the camera or stays at its start place while the field is seen, runs to
// the field after four plantings without spending anything, and cheers after a big harvest.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "creature/NubuRig.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine
class earth_5_look;

class s_elf_ai_v2 : public engine::Component {
public:
    static void bind(engine::TypeBuilder<s_elf_ai_v2>& type);

    bool follow = false;
    float x = 0, y = 0;
    float ran = 1;
    float move_speed = 0;
    std::int32_t planting_crop = 0;
    float time = 0;
    float harvest_crop = 0;
    engine::Ref<engine::GameObject> notian;
    float loadTime = 0;
    bool muck_time = false;
    bool harvest_happy = false;
    engine::Ref<engine::GameObject> muck_obj, water_obj;
    engine::Vector3 t_pos;
    engine::Vector3 t_R_pos;
    engine::Vector3 o_elf_pos;
    engine::Ref<engine::GameObject> ElfRealPos;
    engine::Ref<earth_5_look> earth_5_Look;
    engine::Ref<engine::Animator> elf_ani;
    engine::Ref<engine::GameObject> s_elf_rig_target, s_elf_rig_target_MX;
    bool go_muck_test = false;

    void update_time(std::int32_t fruit);
    void rota_phy_v2(bool rota);

protected:
    void start() override;
    void update() override;

private:
    NubuRig rig();
    void cameraStep();
    void face(bool right);
    void muck();
    void go_harvest_happy();
    engine::GameObject* body() const;

    bool bodyWasVisible_ = false;
};
