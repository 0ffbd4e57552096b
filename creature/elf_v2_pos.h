#pragma once
// elf_v2_pos: a rig part that keeps the offset it had from "UI_elf" at the start.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}  // namespace engine

class elf_v2_pos : public engine::Component {
public:
    engine::Vector3 pos;
    engine::Ref<engine::GameObject> UI_elf;

protected:
    void start() override;
    void update() override;
};
