#pragma once
// nubu_rota_pow_strip: the prize wheel's power bar; it only grows with the power and turns full
// (and another colour) once the power reaches 13.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/draw/Color.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}  // namespace engine
class gift_rota;

class nubu_rota_pow_strip : public engine::Component {
public:
    static void bind(engine::TypeBuilder<nubu_rota_pow_strip>& type);

    engine::Ref<gift_rota> GetRota;
    float x = 0;
    engine::Ref<engine::Image> img;
    float high_pow = 0;
    bool ok = false;
    engine::Color o_color;
    engine::Color color;

protected:
    void start() override;
    void update() override;
};
