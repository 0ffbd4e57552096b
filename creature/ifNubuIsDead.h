#pragma once
// ifNubuIsDead: a picture of the creature, the angel with its child picture once the health
// is gone, the living creature otherwise.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

class ifNubuIsDead : public engine::Component {
public:
    static void bind(engine::TypeBuilder<ifNubuIsDead>& type);

    engine::Ref<engine::SpriteRenderer> Sprr;
    engine::Ref<engine::SpriteRenderer> sprr2;

protected:
    void start() override;
    void update() override;

private:
    engine::SpritePtr dead_, living_;
};
