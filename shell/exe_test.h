#pragma once
// exe_test (developer builds only): an experience-bar demonstration on an image with a fill;
// it climbs one level a frame while the experience covers the level's need.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
class Image;
class Text;
}  // namespace engine

class exe_test : public engine::Component {
public:
    static void bind(engine::TypeBuilder<exe_test>& type);

    // The experience a level needs.
    static float levelNeed(std::int32_t level);

    float exe = 0;
    std::int32_t lv = 1;
    float x = 0;
    float j = 0;
    float totlaExe = 0;
    engine::Ref<engine::Text> lv_t;
    engine::Ref<engine::Text> exe_text;

protected:
    void start() override;
    void update() override;
};
