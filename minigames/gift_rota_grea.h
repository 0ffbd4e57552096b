#pragma once
// gift_rota_grea: a gear of the prize wheel; it turns with the power and ticks faster as the
// power grows.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine
class gift_rota;

class gift_rota_grea : public engine::Component {
public:
    static void bind(engine::TypeBuilder<gift_rota_grea>& type);

    engine::Ref<gift_rota> gift_Rota;
    float pow = 0;
    float speed = 1;
    engine::Ref<engine::AudioSource> audio;
    float time = 0;
    float m_wait = 0.5f;
    float audio_t = 0.02f;

protected:
    void start() override;
    void update() override;
};
