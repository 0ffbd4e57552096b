#pragma once
// gift_rota_nubu: the creature figure of the prize wheel ("gift_nubu"); the power runs it through
// its frames, backwards for a positive power and forwards for a negative one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}  // namespace engine
class gift_rota;

class gift_rota_nubu : public engine::Component {
public:
    static void bind(engine::TypeBuilder<gift_rota_nubu>& type);

    std::vector<engine::SpritePtr> spr;
    int spr_fr = 0;
    float x = 0;
    float max_x = 60;
    engine::Ref<engine::Image> sprr;
    engine::Ref<gift_rota> gift_Rota;

    // The frame for a place in the cycle, or -1 when the frame stays.
    static int frameFor(float x, float max_x, int frames);

protected:
    void start() override;
    void update() override;
};
