#pragma once
// FieldCreature: what the full and the reduced farm creature share: the movement target that
// follows the camera (a new offset each time the body leaves the view), the plantings counted
// once after loading, the harvest within a minute that sends it to cheer, and the cheer itself.
#include <cstdint>

#include "creature/NubuRig.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Animator;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine
class earth_5_look;

class FieldCreature : public engine::Component {
public:
    // The fields and the method both creatures bind under the same names.
    static void bind(engine::TypeBuilder<FieldCreature>& type);

    bool follow = false;
    float x = 0, y = 0;
    float ran = 1;
    float move_speed = 0;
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

    // A harvest of `fruit`: more than 30 within the minute since the last one sends it to cheer.
    void update_time(std::int32_t fruit);
    void rota_phy_v2(bool rota);

protected:
    // `tilt`: the figure's lean about z, in degrees.
    explicit FieldCreature(float tilt) : tilt_(tilt) {}

    // The movement target and its pivot, the parent with its animator, the field's camera look;
    // the parent's place goes into `parentSpot`.
    void lookUpRig(engine::Vector3& parentSpot);
    NubuRig rig();
    void face(bool right);
    // Once, half a second after loading: the plantings beyond the last full four.
    void countPlantings();
    // The body's visibility this frame: back in view it moves at its usual speed; out of view
    // it follows again, at a new random offset.
    void sightStep(bool visible);
    // One frame of the cheer's run back home; it cheers there.
    void go_harvest_happy();
    // The creature's body "elf_v7_3d".
    virtual engine::GameObject* body() const;

private:
    float tilt_;
    bool bodyWasVisible_ = false;
};
