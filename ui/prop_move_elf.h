#pragma once
// prop_move_elf ("ui/prop_for_elf"): an item's picture that grows for half a second, then
// eases to its final size and, once near it, flies into the creature ("elf_obj") or to its
// head ("head_pos"); on arrival it hides and the creature calls out (and jumps, at "elf_obj").
// It goes 10 s after it was made, arrived or not.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/ports/prop_move_elfPort.h"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

class prop_move_elf : public engine::Component, public prop_move_elfPort {
public:
    static void bind(engine::TypeBuilder<prop_move_elf>& type);

    engine::Ref<engine::GameObject> elf_obj;
    engine::Ref<engine::GameObject> big_head;
    engine::Ref<engine::SpriteRenderer> sprr;
    float time = 0;
    float time_2 = 0;
    engine::Ref<engine::Animator> elf_obj_ani;
    int save_localpos = 0;
    bool isSeed = false;

    void setSave_localpos(int slot) override { save_localpos = slot; }

protected:
    void awake() override;
    void update() override;

private:
    bool shown() const;
    void hide();
};
