#pragma once
// but_Hotoon_Open: the creature stage's button of the exchange tab; shows its exchange picture
// for members whose exchange flag is 0 or 1.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

class but_Hotoon_Open : public engine::Component {
public:
    static void bind(engine::TypeBuilder<but_Hotoon_Open>& type);

    engine::Ref<engine::Image> Renderer;  // the button's picture
    engine::SpritePtr Option;             // not used
    engine::SpritePtr falseTotrue;

protected:
    void start() override;
};
