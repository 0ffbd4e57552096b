#pragma once
// nubu_wearing_Local (the template "ui/nubu_wearing(Local)"): the warning sign put on the
// sprite of a sitting or sleeping creature. It shows with its tap image while the creature
// carries no water or no fertiliser, and goes when its rest sprite is hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine
class nubu_warning;

class nubu_wearing_Local : public engine::Component {
public:
    static void bind(engine::TypeBuilder<nubu_wearing_Local>& type);

    engine::Ref<nubu_warning> nubu_;
    engine::Ref<engine::SpriteRenderer> own_sprr;
    engine::Ref<engine::SpriteRenderer> RestSpr;
    engine::Ref<engine::Image> touch;

    void touchJudge();

protected:
    void start() override;
    void update() override;
};
