#pragma once
// s_elf_touch (on "s_elf"): the way into the creature stage. It mirrors the creature's facing,
// and s_elf_touch__ opens the stage "ui/find_nubuV2" sliding in from the right and takes the
// creature's farm sprite off the field while the stage shows it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Prefab;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine
class lerp_move_ani_public;

class s_elf_touch : public engine::Component {
public:
    static void bind(engine::TypeBuilder<s_elf_touch>& type);

    engine::Ref<lerp_move_ani_public> Lerp_Move_;
    // The stage controller on the stage's child "find_nubu_manager".
    engine::Ref<engine::Component> Find_Nubu_;
    engine::Ref<engine::GameObject> elf;
    engine::Ref<engine::GameObject> s_elf_rig_target_MX;
    std::shared_ptr<const engine::Prefab> find_nubu_ui;
    engine::Ref<engine::SpriteRenderer> elf_v7_3d;

    void s_elf_touch__();

protected:
    void start() override;
    void update() override;
};
