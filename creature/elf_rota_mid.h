#pragma once
// elf_rota_mid: a rig part that keeps the offset it had from the creature's facing pivot
// "s_elf_rig_target" at the start.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

class elf_rota_mid : public engine::Component {
public:
    engine::Ref<engine::GameObject> s_elf_rig_target;
    engine::Vector3 pos;

protected:
    void start() override;
    void update() override;
};
