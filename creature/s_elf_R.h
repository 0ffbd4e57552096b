#pragma once
// s_elf_R: the right-hand side of the creature's rig: its image "elf_img_clup_R" is hidden
// and its target "elf_rig_target_R" kept on the left-hand target "elf_rig_target_L".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class s_elf_R : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> elf_img_clup_R;
    engine::Ref<engine::GameObject> elf_rig_target_R;
    engine::Ref<engine::GameObject> elf_rig_target_L;

protected:
    void start() override;
    void update() override;
};
