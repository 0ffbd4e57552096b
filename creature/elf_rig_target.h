#pragma once
// elf_rig_target: a loose part of the creature's rig that turns with the image group
// "elf_img_clup" and is pushed to the right by its 2D body every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

class elf_rig_target : public engine::Component {
public:
    engine::Ref<engine::GameObject> elf_img_clup;
    engine::Ref<engine::Rigidbody2D> rig;

protected:
    void start() override;
    void update() override;
};
