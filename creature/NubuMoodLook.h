#pragma once
// NubuMoodLook (on the creature's body "elf_v7_3d"): the standing creature's picture shows
// its mood, so the player sees at a glance that it is content, angry or in tears.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine
class s_elf_AI;

class NubuMoodLook : public engine::Component {
public:
    static void bind(engine::TypeBuilder<NubuMoodLook>& type);

    engine::SpritePtr None;
    engine::SpritePtr Angly;
    engine::SpritePtr Cry;
    engine::SpritePtr Sleep;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::SpriteRenderer> sprite_;
    engine::Ref<s_elf_AI> creature_;
};
