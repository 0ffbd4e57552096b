#pragma once
// ELFFoolproof: while the creature picture it sits on is shown, the farm creature's sitting
// and sleeping sprites stay off, so the creature is never drawn twice.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine
class s_elf_AI;

class ELFFoolproof : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;
    engine::Ref<s_elf_AI> elf_AI;

protected:
    void awake() override;
    void update() override;
};
