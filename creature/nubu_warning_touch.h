#pragma once
// nubu_warning_touch: the tap image over the creature's warning sign. It takes taps exactly
// while the sign shows, mirrors the creature's facing, and a tap opens the warning panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine
class nubu_warning;

class nubu_warning_touch : public engine::Component {
public:
    static void bind(engine::TypeBuilder<nubu_warning_touch>& type);

    engine::Ref<nubu_warning> nubu_;
    engine::Ref<engine::Image> own_sprr;
    engine::Ref<engine::SpriteRenderer> sprr;
    engine::Ref<engine::GameObject> s_elf_rig_target_MX;

    void touch_judge();

protected:
    void start() override;
    void update() override;
};
