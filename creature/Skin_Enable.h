#pragma once
// Skin_Enable (on a puppet that rides on a sprite): the puppet's root "Root Unit 0" is shown
// exactly while that sprite is, so a skin never stays behind when its creature is hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

class Skin_Enable : public engine::Component {
public:
    static void bind(engine::TypeBuilder<Skin_Enable>& type);

    engine::Ref<engine::SpriteRenderer> Sprr;

protected:
    void update() override;
};
