#pragma once
// pumpkinLightAni: the lantern light in a pumpkin. Dark by day; after the backdrop's evening
// switch it flickers between bright and dim at random moments.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"

namespace engine {
class SpriteRenderer;
template <class T> class TypeBuilder;
}  // namespace engine

class pumpkinLightAni : public engine::Component {
public:
    static void bind(engine::TypeBuilder<pumpkinLightAni>& type);

    engine::Color Black = engine::Color::black();
    engine::Color Light = engine::Color::white();
    engine::Color Ligt_dark{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<engine::SpriteRenderer> GetSprite;
    float Speed = 10;
    float StayTime = 1;
    float StaySec = 0;
    int L_D = 0;

    void ColorChange();

protected:
    void start() override;
    void update() override;
};
